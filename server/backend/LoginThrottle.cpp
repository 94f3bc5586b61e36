/*
 * Slows password guessing with a failure count and a refusal time per account and per client, both
 * kept in records_. The Refuses methods compare the current time with the stored one; Failed
 * raises the counts through CountFailure, and Succeeded erases the account's record.
 */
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
  // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

void LoginThrottle::CountFailure(ThrottleRecord& record, int freeFailures, std::int64_t maxDelay, std::int64_t now) {
  ++record.failures;
  if (record.failures < freeFailures) return;
  // The failure that reaches `freeFailures` already brings a delay: with 3, the third costs 1 s,
  // the fourth 2 s, and the ninth 60 s under a 60 s cap instead of 64. Stopping at 20 doublings
  // keeps the shift within 64 bits however high the count climbs.
  const int doublings = std::min(record.failures - freeFailures, 20);
  record.refusedUntil = now + std::min<std::int64_t>(std::int64_t{1} << doublings, maxDelay);
}

bool LoginThrottle::RefusesClient(const std::string& client, std::int64_t now) {
  return now < records_->RefusedUntil(ThrottleKind::Client, client);
}

bool LoginThrottle::RefusesAccount(const std::string& email, std::int64_t now) {
  return now < records_->RefusedUntil(ThrottleKind::Account, KeyOf(email));
}

void LoginThrottle::Failed(const std::string& email, const std::string& client, std::int64_t now) {
  if (!email.empty()) {
    records_->Change(ThrottleKind::Account, KeyOf(email),
                     [now](ThrottleRecord& record) { CountFailure(record, kFreeAccountFailures, kMaxAccountDelaySeconds, now); });
  }
  // Clients whose refusal ended long ago are forgotten, so the table holds recent guessers only.
  records_->ForgetClientsQuietSince(now - kClientMemorySeconds, kClientsBeforeForgetting);
  records_->Change(ThrottleKind::Client, client,
                   [now](ThrottleRecord& record) { CountFailure(record, kFreeClientFailures, kMaxClientDelaySeconds, now); });
}

void LoginThrottle::Succeeded(const std::string& email) { records_->Erase(ThrottleKind::Account, KeyOf(email)); }

}  // namespace bt::server
