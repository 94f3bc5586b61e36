/*
 * Decides from scheme and host whether a URL may be fetched, and derives curl's key pin from a
 * certificate file. CheckPeerAddress splits the URL with curl's own parser and lets plain http
 * through only for hosts IsLoopbackHost accepts.
 */
#include "engine/http/PeerPolicy.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Lower-cased scheme and host of `url`, or nothing when curl cannot parse it.
struct UrlParts {
  std::string scheme;
  std::string host;
};

std::optional<UrlParts> SplitUrl(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  // Flags of 0 mean no scheme is guessed, so an address without one is refused as malformed.
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* text = nullptr;
    if (curl_url_get(handle.get(), part, &text, 0) != CURLUE_OK) return std::nullopt;
    *out = text;
    // curl allocated the text, so it is freed once copied.
    curl_free(text);
  }
  for (char& c : parts.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Lower-casing lets "LOCALHOST" match the plain comparisons in IsLoopbackHost.
  for (char& c : parts.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return parts;
}

}  // namespace

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  unsigned a = 0, b = 0, c = 0, d = 0;
  char tail = 0;
  return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a == 127 && b < 256 && c < 256 && d < 256;
}

std::string CheckPeerAddress(const std::string& url) {
  const auto parts = SplitUrl(url);
  if (!parts) return "malformed URL \"" + MaskAddress(url) + "\"";
  if (parts->scheme == "https") return {};
  if (parts->scheme == "http" && IsLoopbackHost(parts->host)) return {};
  if (parts->scheme == "http") return "plain http refused for the non-loopback host \"" + parts->host + "\"";
  return "unsupported URL scheme \"" + parts->scheme + "\"";
}

std::string PinnedPublicKey(const std::string& certificatePemFile) {
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(certificatePemFile.c_str(), "rb"), std::fclose);
  if (!file) return {};
  std::unique_ptr<X509, decltype(&X509_free)> certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr), X509_free);
  if (!certificate) return {};
  unsigned char* der = nullptr;
  // With der null, OpenSSL allocates the buffer. Only the public key structure is encoded, so a
  // renewed certificate with the same key gives the same pin.
  const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate.get()), &der);
  if (length <= 0) return {};
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(der, static_cast<size_t>(length), digest);
  OPENSSL_free(der);
  // For a 32-byte digest this is 4 * 11 + 1 = 45: 44 base64 characters and the terminating null.
  unsigned char encoded[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
  EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
  return "sha256//" + std::string(reinterpret_cast<char*>(encoded));
}

}  // namespace engine
