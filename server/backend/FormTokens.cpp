#include "server/backend/FormTokens.h"

#include <charconv>

#include "server/backend/Secrets.h"

namespace bt::server {

FormTokens::FormTokens() {
  InitSecrets();
  crypto_auth_keygen(key_.data());
}

std::string FormTokens::Mac(std::string_view form, std::string_view expiryAndNonce) const {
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
  return error == std::errc() && end != last && *end == '.' && now < expiry;
}

}  // namespace bt::server
