/*
 * Makes and checks form tokens with a keyed MAC from libsodium, storing nothing per token. Issue
 * writes the expiry and a nonce and appends their Mac; Accepts splits the token at its last dot,
 * recomputes the Mac and reads the expiry only once the two match. Both depend on key_, which the
 * constructor fills.
 */
#include "server/backend/FormTokens.h"

#include <charconv>
#include <stdexcept>

#include "server/backend/Secrets.h"

namespace bt::server {

std::string FormTokens::NewKey() {
  InitSecrets();
  std::array<unsigned char, crypto_auth_KEYBYTES> key{};
  crypto_auth_keygen(key.data());
  // Two digits per byte plus the terminating NUL that sodium_bin2hex writes: 32 bytes need 65
  // characters.
  char hex[sizeof key * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, key.data(), key.size());
  sodium_memzero(key.data(), key.size());
  return hex;
}

FormTokens::FormTokens(const std::string& hexKey) {
  InitSecrets();
  std::size_t length = 0;
  // A key that is too short decodes without an error, so the length is compared as well.
  if (sodium_hex2bin(key_.data(), key_.size(), hexKey.data(), hexKey.size(), nullptr, &length, nullptr) != 0 || length != key_.size()) {
    throw std::invalid_argument("form tokens: the stored key is not " + std::to_string(key_.size()) + " bytes of hexadecimal text");
  }
}

std::string FormTokens::Mac(std::string_view form, std::string_view expiryAndNonce) const {
  // The form's name is part of the message, so a token issued for "signup" fails for
  // "changepassword".
  const std::string message = std::string(form) + "|" + std::string(expiryAndNonce);
  unsigned char mac[crypto_auth_BYTES];
  crypto_auth(mac, reinterpret_cast<const unsigned char*>(message.data()), message.size(), key_.data());
  char hex[sizeof mac * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
  return hex;
}

std::string FormTokens::Issue(std::string_view form, std::int64_t now) const {
  const std::string expiryAndNonce = std::to_string(now + kLifetimeSeconds) + "." + NewToken();
  return expiryAndNonce + "." + Mac(form, expiryAndNonce);
}

bool FormTokens::Accepts(std::string_view form, std::string_view token, std::int64_t now) const {
  const std::size_t macStart = token.rfind('.');
  if (macStart == std::string_view::npos) return false;
  const std::string_view expiryAndNonce = token.substr(0, macStart);
  if (!SecretsEqual(token.substr(macStart + 1), Mac(form, expiryAndNonce))) return false;
  // The MAC vouches for the text, so the expiry is the number this server wrote.
  std::int64_t expiry = 0;
  const char* last = expiryAndNonce.data() + expiryAndNonce.size();
  const auto [end, error] = std::from_chars(expiryAndNonce.data(), last, expiry);
  // The token is refused from the second `expiry` itself: issued at 1000, it holds through 4599.
  return error == std::errc() && end != last && *end == '.' && now < expiry;
}

}  // namespace bt::server
