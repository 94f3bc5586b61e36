#include "server/backend/Certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "server/backend/OwnerOnlyFile.h"

namespace bt::server {
namespace {

// A named deleter, not a lambda: clang 14 gives a lambda in an alias template a new type at each
// use, so two Owned<X509, X509_free> were different types to it and the clang build failed.
template <class T, void (*Free)(T*)>
struct FreeWith {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, FreeWith<T, Free>>;

constexpr const char* kCommonName = "bridgetrades-backend";

void Require(bool ok, const char* step) {
  if (!ok) throw std::runtime_error(std::string("self-signed certificate: ") + step + " failed");
}

void AddExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // Issuer and subject are the same certificate here, because it signs itself.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  Require(extension && X509_add_ext(certificate, extension.get(), -1), "adding an extension");
}

void WritePem(const std::filesystem::path& file, bool secret, auto&& write) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // Opening with "wb" empties an existing file but keeps its mode, so the mode has to be set
  // before the key is written.
  if (secret) EnsureOwnerOnlyFile(file);
  std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) throw std::runtime_error("cannot write \"" + file.string() + "\"");
  Require(write(out.get()), "writing PEM");
}

/// A certificate for the loopback names over `key`, signed by itself.
Owned<X509, X509_free> Issue(EVP_PKEY& key) {
  Owned<X509, X509_free> certificate(X509_new());
  Require(certificate != nullptr, "X509_new");
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), static_cast<long>(std::time(nullptr)));
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 10L * 365 * 24 * 3600);
  X509_set_pubkey(certificate.get(), &key);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kCommonName), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  AddExtension(certificate.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
  // A server's own certificate, trusted by pinning: it must not be able to sign others.
  AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature");
  AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
  Require(X509_sign(certificate.get(), &key, EVP_sha256()) > 0, "signing");
  return certificate;
}

template <class T>
T* ReadPem(const std::filesystem::path& file, T* (*read)(FILE*, T**, pem_password_cb*, void*)) {
  std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), std::fclose);
  return in ? read(in.get(), nullptr, nullptr, nullptr) : nullptr;
}

/// Certificates made here used to be marked as authorities. One of those is issued again, as a
/// server's own certificate over the same key, so that clients pinning the key keep trusting it
/// (a client trusting a copy of the old file would not). Certificates from elsewhere are left as
/// they are.
void ReissueOwnAuthority(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
  const Owned<X509, X509_free> existing(ReadPem(certificateFile, PEM_read_X509));
  if (!existing || X509_check_ca(existing.get()) == 0) return;
  const X509_NAME* subject = X509_get_subject_name(existing.get());
  if (X509_NAME_cmp(subject, X509_get_issuer_name(existing.get())) != 0) return;
  char commonName[64] = "";
  X509_NAME_get_text_by_NID(subject, NID_commonName, commonName, sizeof commonName);
  if (std::string_view(commonName) != kCommonName) return;
  const Owned<EVP_PKEY, EVP_PKEY_free> key(ReadPem(keyFile, PEM_read_PrivateKey));
  if (!key || X509_check_private_key(existing.get(), key.get()) != 1) return;
  const Owned<X509, X509_free> certificate = Issue(*key);
  WritePem(certificateFile, false, [&](FILE* out) { return PEM_write_X509(out, certificate.get()) == 1; });
}

}  // namespace

void EnsureSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                                 bool renewAuthority) {
  if (std::filesystem::exists(certificateFile) && std::filesystem::exists(keyFile)) {
    if (renewAuthority) ReissueOwnAuthority(certificateFile, keyFile);
    return;
  }
  Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "key generation");
  const Owned<X509, X509_free> certificate = Issue(*key);
  WritePem(keyFile, true, [&](FILE* out) { return PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1; });
  WritePem(certificateFile, false, [&](FILE* out) { return PEM_write_X509(out, certificate.get()) == 1; });
}

}  // namespace bt::server
