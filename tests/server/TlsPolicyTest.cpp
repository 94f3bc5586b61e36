// The backend's TLS: which protocol versions and suites it accepts, what its own certificate
// allows, requests sent back to back on one connection, and how long an idle one stays open.
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "server/EmbeddedServer.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/TlsClient.h"

namespace bt::testing {
namespace {

// Adds nothing to BackendTest. Its own name lets the suite be instantiated further down for a
// single engine, and each TEST_P here gets its running `backend` from the base.
class TlsPolicyTest : public BackendTest {};

// One handshake to try: `name` only labels a failure, `offer` is what the client puts forward,
// `accepted` is whether the handshake must complete.
struct Offer {
  const char* name;
  TlsOffer offer;
  bool accepted;
};

// Each row opens a fresh connection. The TLS 1.2 rows need the version cap because OpenSSL's
// cipher list governs only TLS 1.2 and older: uncapped, the CBC rows would still agree on a TLS
// 1.3 suite and connect. All named suites are ECDSA ones, so the accepted rows also depend on the
// backend's certificate holding an elliptic curve key.
TEST_P(TlsPolicyTest, OnlyAeadSuitesOfTls12AndTls13AreAccepted) {
  const Offer offers[] = {
      {"TLS 1.3", {}, true},
      {"TLS 1.2 AES-GCM", {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256"}, true},
      {"TLS 1.2 ChaCha20-Poly1305", {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305"}, true},
      {"TLS 1.2 AES128-CBC-SHA", {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA"}, false},
      {"TLS 1.2 AES256-CBC-SHA", {TLS1_2_VERSION, "ECDHE-ECDSA-AES256-SHA"}, false},
      {"TLS 1.2 AES128-CBC-SHA256", {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA256"}, false},
  };
  for (const Offer& offer : offers) {
    // The handshake runs inside the constructor. A refusal makes SSL_connect fail with an error
    // other than "want read" or "want write", which ends the retries at once and leaves
    // `connected()` false.
    const TlsClient client(backend.server().port(), offer.offer);
    EXPECT_EQ(client.connected(), offer.accepted) << offer.name << " (agreed on " << client.cipher() << ")";
  }
}

TEST_P(TlsPolicyTest, TheKeyExchangeIsX25519ThenP256WhateverTheClientPutsFirst) {
  struct Case {
    TlsOffer offer;
    int group;  // 0: refused
  };
  // In the first row the TLS 1.3 client sends a key share for P-384 only, so reaching X25519 takes
  // a HelloRetryRequest and a second hello. TLS 1.2 has no key shares and the server simply picks
  // from the list. Without X25519 the choice falls to P-256, and with neither there is no common
  // group.
  const Case cases[] = {
      {{0, "", "P-384:X25519:P-256"}, NID_X25519},
      {{TLS1_2_VERSION, "", "P-384:X25519:P-256"}, NID_X25519},
      {{0, "", "P-384:P-256"}, NID_X9_62_prime256v1},
      {{0, "", "P-384:P-521"}, 0},
  };
  for (const Case& c : cases) {
    const TlsClient client(backend.server().port(), c.offer);
    EXPECT_EQ(client.connected(), c.group != 0) << c.offer.groups;
    // `group()` gives 0 while not connected, so the refused row is compared in the same way as the
    // others.
    EXPECT_EQ(client.group(), c.group) << c.offer.groups << " (agreed on " << OBJ_nid2sn(client.group()) << ")";
  }
}

TEST_P(TlsPolicyTest, TheSelfSignedCertificateIsAServerCertificateAndNoAuthority) {
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(backend.server().certificateFile().c_str(), "rb"), std::fclose);
  ASSERT_TRUE(file);
  std::unique_ptr<X509, decltype(&X509_free)> certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr), X509_free);
  ASSERT_TRUE(certificate);
  // Zero is the only answer of X509_check_ca that means "not an authority"; its different nonzero
  // values all stand for some kind of one.
  EXPECT_EQ(X509_check_ca(certificate.get()), 0) << "may not sign other certificates";
  // OpenSSL returns a value with all bits set when the extension is absent, so a certificate
  // without key usage fails the check against the signing bits below.
  const std::uint32_t usage = X509_get_key_usage(certificate.get());
  EXPECT_TRUE(usage & KU_DIGITAL_SIGNATURE);
  EXPECT_FALSE(usage & (KU_KEY_CERT_SIGN | KU_CRL_SIGN));
  EXPECT_TRUE(X509_get_extended_key_usage(certificate.get()) & XKU_SSL_SERVER);
  // Both name checks return 1 for a match, 0 for none and a negative number on error, hence the
  // comparison with exactly 1.
  EXPECT_EQ(X509_check_host(certificate.get(), "localhost", 0, 0, nullptr), 1);
  EXPECT_EQ(X509_check_ip_asc(certificate.get(), "127.0.0.1", 0), 1);
  // The game's client pins this certificate; it must still take it.
  EXPECT_EQ(Get("/games").status, 200);
}

// Both requests travel in one TLS record, so the server may hold the second one already decrypted
// while it answers the first. If it waited for the socket to become readable again, the second
// would get no answer.
TEST_P(TlsPolicyTest, TwoRequestsWrittenBackToBackAreBothAnswered) {
  TlsClient client(backend.server().port());
  ASSERT_TRUE(client.connected());
  ASSERT_TRUE(client.Write("GET / HTTP/1.1\r\nHost: localhost\r\n\r\nGET /games HTTP/1.1\r\nHost: localhost\r\n\r\n"));
  // HTTP/1.1 answers come in the order of the requests, so once the second page's title is here
  // the first page must be in the text too.
  const std::string answers = client.ReadUntil(
      [](const std::string& text) { return text.find("<title>Games</title>") != std::string::npos; }, std::chrono::seconds(20));
  EXPECT_NE(answers.find("<title>Welcome</title>"), std::string::npos) << answers;
  EXPECT_NE(answers.find("<title>Games</title>"), std::string::npos) << answers.substr(0, 300);
}

/// Writes a self-signed authority certificate named as the backend names its own, and its key, as
/// the backend made them before.
void WriteAuthorityCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // The field counts from zero: 2 means X.509 version 3, the version that may carry the extensions
  // added below.
  X509_set_version(certificate.get(), 2);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // This pointer belongs to the certificate, so the entry added through it changes the subject in
  // place. Using the same name as issuer makes the certificate self-issued.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("bridgetrades-backend"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                                   std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                   std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // X509_add_ext stores a copy, so the extension made for this round is still ours to free.
    X509_add_ext(certificate.get(), extension, -1);
    X509_EXTENSION_free(extension);
  }
  // The signature covers everything set above, so signing has to come last; a later change would
  // invalidate it.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // Both streams close when the function returns, which flushes the files before a caller reads
  // them or starts a server on them.
  std::unique_ptr<FILE, decltype(&std::fclose)> keyOut(std::fopen(keyFile.c_str(), "wb"), std::fclose);
  PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  std::unique_ptr<FILE, decltype(&std::fclose)> certificateOut(std::fopen(certificateFile.c_str(), "wb"), std::fclose);
  PEM_write_X509(certificateOut.get(), certificate.get());
}

// Gives null when the file cannot be opened or holds no PEM certificate, so callers assert the
// result before using it.
std::unique_ptr<X509, decltype(&X509_free)> ReadCertificate(const std::filesystem::path& file) {
  std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), std::fclose);
  return {in ? PEM_read_X509(in.get(), nullptr, nullptr, nullptr) : nullptr, X509_free};
}

// The transport is the same whatever the store; its files are what the certificate tests read.
INSTANTIATE_TEST_SUITE_P(Engines, TlsPolicyTest, ::testing::Values(Engine::Sqlite), EngineName);

TEST(KeepAliveTest, AnIdleConnectionIsClosedAfterTheKeepAliveTimeItsAnswersAnnounce) {
  // The hook runs before the server is constructed, so the one second applies from the first
  // connection on.
  TestBackend backend([](bt::server::BackendOptions& options) { options.transport.keepAlive = std::chrono::seconds(1); });
  TlsClient client(backend.server().port());
  ASSERT_TRUE(client.connected());
  ASSERT_TRUE(client.Write("GET /games HTTP/1.1\r\nHost: localhost\r\n\r\n"));
  const std::string answer = client.ReadUntil(
      [](const std::string& text) { return text.find("</html>") != std::string::npos; }, std::chrono::seconds(20));
  EXPECT_NE(answer.find("\r\nKeep-Alive: timeout=1,"), std::string::npos) << answer.substr(0, 400);
  // Measured only after the whole page has arrived, so the time spent making the answer does not
  // count. The next read has a condition that never holds and ends only when the server closes or
  // 20 seconds pass.
  const auto idleSince = std::chrono::steady_clock::now();
  (void)client.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(20));
  EXPECT_TRUE(client.closedByServer());
  EXPECT_LT(std::chrono::steady_clock::now() - idleSince, std::chrono::seconds(5)) << "closed long after the 1 s it announced";
}

TEST(TlsIdentityTest, TheEmbeddedBackendIssuesAnAuthorityCertificateMadeEarlierAgainOverTheSameKey) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bt-renew-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const bt::server::EmbeddedServerOptions options{folder / "accounts.db", folder / "cert.pem", folder / "key.pem",
                                                  "RenewApiKey0123456789abcdefghijABCDEFGHI", "RenewGeoKey0123456789abcdefghijABCDEFGHI"};
  // The files must exist before the server starts, and `before` must be read now, because the
  // server writes its new certificate over the old one.
  WriteAuthorityCertificate(options.certificateFile, options.keyFile);
  const auto before = ReadCertificate(options.certificateFile);
  {
    const bt::server::EmbeddedServer server(options);
    const auto after = ReadCertificate(server.certificateFile());
    ASSERT_TRUE(before && after);
    EXPECT_EQ(X509_check_ca(after.get()), 0);
    EXPECT_EQ(EVP_PKEY_eq(X509_get0_pubkey(before.get()), X509_get0_pubkey(after.get())), 1) << "the pinned key stays";
    // The pin is a process-wide setting. No TestBackend is here to reset it, so the test clears it
    // itself before the block ends.
    engine::HttpConfig().pinnedCertificateFile = server.certificateFile().string();
    auto request = engine::HttpClient::Instance().Get(server.address() + "/games");
    AwaitTransfer(request);
    EXPECT_EQ(request->statusCode(), 200) << request->error();
    engine::HttpConfig().pinnedCertificateFile.clear();
  }
  // The server has gone out of scope by now, so its files are no longer in use when the folder is
  // deleted.
  std::filesystem::remove_all(folder);
}

TEST(TlsIdentityTest, AStandaloneBackendKeepsTheCertificateItFinds) {
  // Its clients may trust copies of the file, which a new certificate would no longer match.
  std::unique_ptr<X509, decltype(&X509_free)> before(nullptr, X509_free);
  // `before` is declared ahead of the backend because this hook fills it while the backend is
  // being constructed, after the old files are written and before the server looks for them.
  TestBackend backend([&](bt::server::BackendOptions& options) {
    options.certificateFile = options.certificateFile.parent_path() / "old-cert.pem";
    options.keyFile = options.certificateFile.parent_path() / "old-key.pem";
    WriteAuthorityCertificate(options.certificateFile, options.keyFile);
    before = ReadCertificate(options.certificateFile);
  });
  const auto after = ReadCertificate(backend.server().certificateFile());
  ASSERT_TRUE(before && after);
  // Compares the whole certificates, not just their keys, so one reissued over the same key would
  // fail here.
  EXPECT_EQ(X509_cmp(before.get(), after.get()), 0);
}

}  // namespace
}  // namespace bt::testing
