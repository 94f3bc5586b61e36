#pragma once
// What each backend call does with its JSON body: checks, database work, and the coded answer.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "server/backend/AccountStore.h"

namespace bt::server {

/// A coded answer: {"code": code, "message": message, "data": data}.
struct Answer {
  int code = 0;
  std::string message;
  nlohmann::json data = nlohmann::json::object();

  [[nodiscard]] std::string Text() const;
};

/// The calls under "/venners/" and the geocoding lookup, independent of HTTP.
class AccountService {
 public:
  /// `clock` gives the time in seconds since the epoch; `publicAddress` prefixes picture URLs.
  AccountService(AccountStore& store, std::function<std::int64_t()> clock, std::string publicAddress);

  Answer Login(const nlohmann::json& body);
  Answer RefreshToken(const nlohmann::json& body);
  Answer GetProfile(const nlohmann::json& body);
  Answer RegisterGame(const nlohmann::json& body);
  Answer Event(const nlohmann::json& body);
  Answer SendCertificateEmail(const nlohmann::json& body);
  Answer GetAd(const nlohmann::json& body);
  /// A reverse-geocoding answer in the Google Maps format for the query values "latlng" and "key".
  nlohmann::json Geocode(const std::string& latlng, const std::string& key, const std::string& expectedKey);

  void SetPublicAddress(std::string address) { publicAddress_ = std::move(address); }

 private:
  AccountStore& store_;
  std::function<std::int64_t()> clock_;
  std::string publicAddress_;
};

/// True for "quorvellgames." followed by 1 to 64 letters, digits, '.', '_' or '-'.
[[nodiscard]] bool IsKnownGame(const std::string& game);
/// Seconds since the epoch as UTC ISO-8601 text, e.g. "2026-12-23T13:05:00Z".
[[nodiscard]] std::string IsoTime(std::int64_t seconds);

}  // namespace bt::server
