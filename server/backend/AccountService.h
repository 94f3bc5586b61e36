#pragma once
// What each backend call does with its JSON body: checks, database work, and the coded answer.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "server/backend/AccountStore.h"
#include "server/backend/LoginThrottle.h"

namespace bt::server {

/// A coded answer: {"code": code, "message": message, "data": data}.
struct Answer {
  int code = 0;
  std::string message;
  nlohmann::json data = nlohmann::json::object();

  [[nodiscard]] std::string Text() const;
};

/// What became of a sign-up.
enum class SignUpOutcome { Created, AddressTaken, Refused };
struct SignUpResult {
  SignUpOutcome outcome = SignUpOutcome::Refused;
  /// The new player when created.
  Player player;
};

/// The calls under "/venners/", the password checks of the profile site and the geocoding
/// lookup, independent of HTTP. `client` is the caller's network address, "" when unknown.
class AccountService {
 public:
  /// `clock` gives the time in seconds since the epoch; `publicAddress` prefixes picture URLs.
  AccountService(AccountStore& store, std::function<std::int64_t()> clock, std::string publicAddress);

  /// Checks the password; issues a token pair (10500). Repeated wrong passwords for an address,
  /// or from a client, make it refused for a growing delay, answered as a wrong password (10504).
  Answer Login(const nlohmann::json& body, const std::string& client);
  /// Extends the lifetime of a valid token pair, which stays the same (10900).
  Answer RefreshToken(const nlohmann::json& body);
  /// The token's player (10600).
  Answer GetProfile(const nlohmann::json& body);
  /// Registers the player for the game once (10700, then 10705).
  Answer RegisterGame(const nlohmann::json& body);
  /// Records the events and awards each tier the first time its flag arrives true (10800).
  Answer Event(const nlohmann::json& body);
  /// Writes a certificate e-mail to the outbox for a player's own address (12200).
  Answer SendCertificateEmail(const nlohmann::json& body);
  /// The ad with its text, sponsor link and picture addresses (12300).
  Answer GetAd(const nlohmann::json& body);
  /// Sets `newPassword` (already checked for length) when `password` is the current one of
  /// `email`. False alike for an unknown address, a wrong password and an attempt the login
  /// throttle refuses; each checks one password, as a right one does, unless the client is refused.
  [[nodiscard]] bool ChangePassword(const std::string& email, const std::string& password, const std::string& newPassword,
                                    const std::string& client);
  /// Makes an account of an entry already checked. A taken address counts as a failure of the
  /// client in the login throttle, so the answer cannot be used to list addresses quickly.
  [[nodiscard]] SignUpResult SignUp(const std::string& email, const std::string& password, const std::string& firstName,
                                    const std::string& lastName, const std::string& zipCode, const std::string& client);
  /// A reverse-geocoding answer in the Google Maps format for the query values "latlng" and "key".
  nlohmann::json Geocode(const std::string& latlng, const std::string& key, const std::string& expectedKey);

  /// The address picture URLs start with, known once the server listens.
  void SetPublicAddress(std::string address) { publicAddress_ = std::move(address); }

 private:
  AccountStore& store_;
  std::function<std::int64_t()> clock_;
  std::string publicAddress_;
  LoginThrottle throttle_;
};

/// True for "quorvellgames." followed by 1 to 64 letters, digits, '.', '_' or '-'.
[[nodiscard]] bool IsKnownGame(const std::string& game);
/// Seconds since the epoch as UTC ISO-8601 text, e.g. "2026-12-23T13:05:00Z".
[[nodiscard]] std::string IsoTime(std::int64_t seconds);

}  // namespace bt::server
