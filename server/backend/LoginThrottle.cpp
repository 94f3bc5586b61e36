#include "server/backend/LoginThrottle.h"

#include <algorithm>
#include <cctype>

namespace bt::server {
namespace {

/// Clients counted before the quiet ones are looked for and forgotten.
constexpr std::size_t kClientsBeforeForgetting = 4096;

}  // namespace

std::string LoginThrottle::KeyOf(const std::string& email) {
  std::string key = email;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

void LoginThrottle::CountFailure(Record& record, int freeFailures, std::int64_t maxDelay, std::int64_t now) {
  ++record.failures;
  if (record.failures < freeFailures) return;
  const int doublings = std::min(record.failures - freeFailures, 20);
  record.refusedUntil = now + std::min<std::int64_t>(std::int64_t{1} << doublings, maxDelay);
}

bool LoginThrottle::RefusesClient(const std::string& client, std::int64_t now) {
  std::lock_guard lock(mutex_);
  const auto found = clients_.find(client);
  return found != clients_.end() && now < found->second.refusedUntil;
}

bool LoginThrottle::RefusesAccount(const std::string& email, std::int64_t now) {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(KeyOf(email));
  return found != accounts_.end() && now < found->second.refusedUntil;
}

void LoginThrottle::Failed(const std::string& email, const std::string& client, std::int64_t now) {
  std::lock_guard lock(mutex_);
  if (!email.empty()) CountFailure(accounts_[KeyOf(email)], kFreeAccountFailures, kMaxAccountDelaySeconds, now);
  if (clients_.size() >= kClientsBeforeForgetting) ForgetQuietClients(now);
  CountFailure(clients_[client], kFreeClientFailures, kMaxClientDelaySeconds, now);
}

void LoginThrottle::Succeeded(const std::string& email) {
  std::lock_guard lock(mutex_);
  accounts_.erase(KeyOf(email));
}

void LoginThrottle::ForgetQuietClients(std::int64_t now) {
  std::erase_if(clients_, [now](const auto& entry) { return entry.second.refusedUntil + kClientMemorySeconds < now; });
}

}  // namespace bt::server
