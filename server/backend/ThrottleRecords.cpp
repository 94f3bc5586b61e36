/*
 * Keeps throttle records in memory under one lock, so the counts start afresh with the process.
 */
#include "server/backend/ThrottleRecords.h"

namespace bt::server {

std::int64_t MemoryThrottleRecords::RefusedUntil(ThrottleKind kind, const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto& records = Of(kind);
  const auto found = records.find(key);
  // An unknown key gives 0, the same as no refusal.
  return found == records.end() ? 0 : found->second.refusedUntil;
}

void MemoryThrottleRecords::Change(ThrottleKind kind, const std::string& key, const std::function<void(ThrottleRecord&)>& change) {
  std::lock_guard lock(mutex_);
  // A new key gets a default record first. The callback runs under the lock, so it should be
  // short.
  change(Of(kind)[key]);
}

void MemoryThrottleRecords::Erase(ThrottleKind kind, const std::string& key) {
  std::lock_guard lock(mutex_);
  Of(kind).erase(key);
}

void MemoryThrottleRecords::ForgetClientsQuietSince(std::int64_t before, std::size_t threshold) {
  std::lock_guard lock(mutex_);
  // Below the threshold even long-quiet clients stay, which spares small maps the full scan.
  if (clients_.size() < threshold) return;
  std::erase_if(clients_, [before](const auto& entry) { return entry.second.refusedUntil < before; });
}

}  // namespace bt::server
