#include "server/backend/SecurityHeaders.h"

#include <openssl/evp.h>

#include <stdexcept>
#include <string_view>

#include "server/backend/PageHead.h"

namespace bt::server {
namespace {

/// No CBC suites: their padding checks have leaked plaintext before (Lucky Thirteen, POODLE).
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

/// Chosen here rather than by the machine's OpenSSL settings, which may put P-384 first: X25519
/// costs a twentieth of it on every handshake.
constexpr const char* kKeyExchanges = "X25519:P-256";

}  // namespace

/// "'sha256-…'", the policy's source expression for an inline element with this text.
std::string HashSource(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("backend: SHA-256 of an inline element failed");
  std::string base64(4 * ((length + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), digest, static_cast<int>(length));
  return "'sha256-" + base64 + "'";
}

std::vector<std::pair<std::string, std::string>> SecurityHeaders() {
  const std::string policy = "default-src 'none'; script-src " + HashSource(kPageScript) + "; style-src " +
                             HashSource(kPageStyle) +
                             "; img-src 'self'; form-action 'self'; frame-ancestors 'self'; base-uri 'none'";
  return {{"Content-Security-Policy", policy},
          {"X-Content-Type-Options", "nosniff"},
          {"Strict-Transport-Security", "max-age=31536000"}};
}

void RestrictTls(SSL_CTX& context) {
  if (SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION) != 1 || SSL_CTX_set_cipher_list(&context, kTls12Suites) != 1 ||
      SSL_CTX_set1_groups_list(&context, kKeyExchanges) != 1)
    throw std::runtime_error("backend: OpenSSL refuses the TLS settings");
  SSL_CTX_set_options(&context, SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_RENEGOTIATION);
}

}  // namespace bt::server
