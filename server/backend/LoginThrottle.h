#pragma once
// Slows password guessing on two counts: wrong passwords per e-mail address and wrong passwords
// per client address. Each count refuses further attempts for a delay that doubles with each
// failure. The per-client delay grows to minutes; the per-address one stops at a short cap, so a
// stranger's guesses cannot keep the owner of an address out for longer than that.
#include <cstdint>
#include <memory>
#include <string>

#include "server/backend/ThrottleRecords.h"

namespace bt::server {

/// Failed password checks per e-mail address and per client address, and the time until which
/// each is refused.
class LoginThrottle {
 public:
  /// Failures for one e-mail address allowed before its first delay.
  static constexpr int kFreeAccountFailures = 3;
  /// The longest an e-mail address is refused, in seconds: the owner's wait at worst.
  static constexpr std::int64_t kMaxAccountDelaySeconds = 60;
  /// Failures from one client address allowed before its first delay (a household behind one
  /// router shares it).
  static constexpr int kFreeClientFailures = 10;
  /// The longest a client address is refused, in seconds.
  static constexpr std::int64_t kMaxClientDelaySeconds = 15 * 60;
  /// A client address stays remembered this long after its refusal ends.
  static constexpr std::int64_t kClientMemorySeconds = 24 * 3600;

  /// Counts in this process only.
  LoginThrottle() : LoginThrottle(std::make_unique<MemoryThrottleRecords>()) {}
  /// Counts in `records`, which other processes may share.
  explicit LoginThrottle(std::unique_ptr<ThrottleRecords> records) : records_(std::move(records)) {}

  /// True while attempts from `client` are refused; they are then answered as wrong passwords
  /// without the password being checked. "" is a caller without an address.
  [[nodiscard]] bool RefusesClient(const std::string& client, std::int64_t now);
  /// True while attempts for the e-mail address `email` are refused.
  [[nodiscard]] bool RefusesAccount(const std::string& email, std::int64_t now);
  /// Counts a failed check against `client` and, unless it is "", against the address `email`.
  void Failed(const std::string& email, const std::string& client, std::int64_t now);
  /// A right password clears the address's record; the client's stays, so that an account of
  /// one's own does not reset guessing at others.
  void Succeeded(const std::string& email);

 private:
  /// Counts one failure in `record`: past `freeFailures`, 1 s doubling up to `maxDelay`.
  static void CountFailure(ThrottleRecord& record, int freeFailures, std::int64_t maxDelay, std::int64_t now);
  /// E-mail addresses compare without case, as the players table does.
  [[nodiscard]] static std::string KeyOf(const std::string& email);

  std::unique_ptr<ThrottleRecords> records_;
};

}  // namespace bt::server
