// The certificate's key pin, through OpenSSL (desktop only: the browser checks its own peers).
#include "engine/http/PeerPolicy.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>

namespace engine {

std::string PinnedPublicKey(const std::string& certificatePemFile) {
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(certificatePemFile.c_str(), "rb"), std::fclose);
  if (!file) return {};
  std::unique_ptr<X509, decltype(&X509_free)> certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr), X509_free);
  if (!certificate) return {};
  unsigned char* der = nullptr;
  // With der null, i2d_X509_PUBKEY allocates the buffer itself, hence the OPENSSL_free below. The
  // hash covers only the public key structure, so a certificate reissued with the same key keeps
  // its pin.
  const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate.get()), &der);
  if (length <= 0) return {};
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(der, static_cast<size_t>(length), digest);
  OPENSSL_free(der);
  // Base64 turns each started group of 3 bytes into 4 characters: 32 digest bytes give 4 * 11 =
  // 44, plus one for the terminator.
  unsigned char encoded[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
  EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
  return "sha256//" + std::string(reinterpret_cast<char*>(encoded));
}

}  // namespace engine
