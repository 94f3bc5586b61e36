#pragma once
// Tokens that bind a form post to a form this server handed out, so that a page of another site
// cannot post the profile site's forms in the player's name.
#include <sodium.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bt::server {

/// Issues and checks form tokens "EXPIRY.NONCE.MAC": the MAC covers the form's name, the expiry
/// and a random nonce, so nothing needs storing but the key, which processes sharing a database
/// share too.
class FormTokens {
 public:
  /// How long a form may stay open before it is sent, in seconds.
  static constexpr std::int64_t kLifetimeSeconds = 60 * 60;

  /// Under a key made now.
  FormTokens() : FormTokens(NewKey()) {}
  /// Under `hexKey`, a key of NewKey.
  explicit FormTokens(const std::string& hexKey);
  /// A fresh random key, as hexadecimal text.
  [[nodiscard]] static std::string NewKey();

  /// A token for the form `form` ("signup", "changepassword") given out at `now`.
  [[nodiscard]] std::string Issue(std::string_view form, std::int64_t now) const;
  /// True when `token` came from Issue for `form` and has not expired at `now`.
  [[nodiscard]] bool Accepts(std::string_view form, std::string_view token, std::int64_t now) const;

 private:
  [[nodiscard]] std::string Mac(std::string_view form, std::string_view expiryAndNonce) const;

  std::array<unsigned char, crypto_auth_KEYBYTES> key_{};
};

}  // namespace bt::server
