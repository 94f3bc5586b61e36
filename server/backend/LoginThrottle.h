#pragma once
// Slows password guessing: after a few wrong passwords for one e-mail address, further attempts
// for it are refused for a delay that doubles with each failure.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace bt::server {

/// Failed logins per e-mail address and the time until which that address is refused.
class LoginThrottle {
 public:
  /// Failures allowed before the first delay.
  static constexpr int kFreeFailures = 3;
  /// The longest delay, in seconds.
  static constexpr std::int64_t kMaxDelaySeconds = 15 * 60;

  /// True while attempts for `email` are refused; they are then answered as wrong passwords
  /// without the password being checked.
  [[nodiscard]] bool Refuses(const std::string& email, std::int64_t now);
  /// Counts a wrong password and starts or doubles the delay.
  void Failed(const std::string& email, std::int64_t now);
  /// A right password clears the address's record.
  void Succeeded(const std::string& email);

 private:
  struct Record {
    int failures = 0;
    std::int64_t refusedUntil = 0;
  };
  /// E-mail addresses compare without case, as the players table does.
  [[nodiscard]] static std::string KeyOf(const std::string& email);

  std::mutex mutex_;
  std::map<std::string, Record> records_;
};

}  // namespace bt::server
