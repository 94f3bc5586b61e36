// The backend's TLS: which protocol versions and suites it accepts, what its own certificate
// allows, and requests sent back to back on one connection.
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

#include "tests/server/ServerTestSupport.h"
#include "tests/server/TlsClient.h"

namespace bt::testing {
namespace {

class TlsPolicyTest : public BackendTest {};

struct Offer {
  const char* name;
  TlsOffer offer;
  bool accepted;
};

TEST_F(TlsPolicyTest, OnlyAeadSuitesOfTls12AndTls13AreAccepted) {
  const Offer offers[] = {
      {"TLS 1.3", {}, true},
      {"TLS 1.2 AES-GCM", {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256"}, true},
      {"TLS 1.2 ChaCha20-Poly1305", {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305"}, true},
      {"TLS 1.2 AES128-CBC-SHA", {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA"}, false},
      {"TLS 1.2 AES256-CBC-SHA", {TLS1_2_VERSION, "ECDHE-ECDSA-AES256-SHA"}, false},
      {"TLS 1.2 AES128-CBC-SHA256", {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA256"}, false},
  };
  for (const Offer& offer : offers) {
    const TlsClient client(backend.server().port(), offer.offer);
    EXPECT_EQ(client.connected(), offer.accepted) << offer.name << " (agreed on " << client.cipher() << ")";
  }
}

TEST_F(TlsPolicyTest, TheSelfSignedCertificateIsAServerCertificateAndNoAuthority) {
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(backend.server().certificateFile().c_str(), "rb"), std::fclose);
  ASSERT_TRUE(file);
  std::unique_ptr<X509, decltype(&X509_free)> certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr), X509_free);
  ASSERT_TRUE(certificate);
  EXPECT_EQ(X509_check_ca(certificate.get()), 0) << "may not sign other certificates";
  const std::uint32_t usage = X509_get_key_usage(certificate.get());
  EXPECT_TRUE(usage & KU_DIGITAL_SIGNATURE);
  EXPECT_FALSE(usage & (KU_KEY_CERT_SIGN | KU_CRL_SIGN));
  EXPECT_TRUE(X509_get_extended_key_usage(certificate.get()) & XKU_SSL_SERVER);
  EXPECT_EQ(X509_check_host(certificate.get(), "localhost", 0, 0, nullptr), 1);
  EXPECT_EQ(X509_check_ip_asc(certificate.get(), "127.0.0.1", 0), 1);
  // The game's client pins this certificate; it must still take it.
  EXPECT_EQ(Get("/games").status, 200);
}

TEST_F(TlsPolicyTest, TwoRequestsWrittenBackToBackAreBothAnswered) {
  TlsClient client(backend.server().port());
  ASSERT_TRUE(client.connected());
  ASSERT_TRUE(client.Write("GET / HTTP/1.1\r\nHost: localhost\r\n\r\nGET /games HTTP/1.1\r\nHost: localhost\r\n\r\n"));
  const std::string answers = client.ReadUntil(
      [](const std::string& text) { return text.find("<title>Games</title>") != std::string::npos; }, std::chrono::seconds(20));
  EXPECT_NE(answers.find("<title>Welcome</title>"), std::string::npos) << answers;
  EXPECT_NE(answers.find("<title>Games</title>"), std::string::npos) << answers.substr(0, 300);
}

}  // namespace
}  // namespace bt::testing
