/*
 * Keeps a failure count and a refusal time for each lower-cased e-mail address, under one mutex.
 * The caller supplies `now` in seconds, asks Refuses before checking a password, and reports the
 * outcome through Failed or Succeeded.
 */
#include "server/backend/LoginThrottle.h"

#include <algorithm>
#include <cctype>

namespace bt::server {

std::string LoginThrottle::KeyOf(const std::string& email) {
  std::string key = email;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

bool LoginThrottle::Refuses(const std::string& email, std::int64_t now) {
  std::lock_guard lock(mutex_);
  const auto found = records_.find(KeyOf(email));
  return found != records_.end() && now < found->second.refusedUntil;
}

void LoginThrottle::Failed(const std::string& email, std::int64_t now) {
  std::lock_guard lock(mutex_);
  Record& record = records_[KeyOf(email)];
  ++record.failures;
  if (record.failures < kFreeFailures) return;
  // The third failure gives 1 second, the fourth 2, the twelfth 512; the thirteenth would give
  // 1024 but is held to 900. Capping the doublings keeps the shift in range.
  const int doublings = std::min(record.failures - kFreeFailures, 20);
  record.refusedUntil = now + std::min<std::int64_t>(std::int64_t{1} << doublings, kMaxDelaySeconds);
}

void LoginThrottle::Succeeded(const std::string& email) {
  std::lock_guard lock(mutex_);
  records_.erase(KeyOf(email));
}

}  // namespace bt::server
