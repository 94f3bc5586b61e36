#pragma once
// The login throttle's counts in the database, shared by every backend process on it.
#include <memory>

#include "server/backend/ConnectionPool.h"
#include "server/backend/ThrottleRecords.h"

namespace bt::server {

class PostgresThrottleRecords final : public ThrottleRecords {
 public:
  explicit PostgresThrottleRecords(std::shared_ptr<ConnectionPool> pool) : pool_(std::move(pool)) {}

  [[nodiscard]] std::int64_t RefusedUntil(ThrottleKind kind, const std::string& key) override;
  /// Locks the record's row for the change, so counts from many connections at once add up.
  void Change(ThrottleKind kind, const std::string& key, const std::function<void(ThrottleRecord&)>& change) override;
  void Erase(ThrottleKind kind, const std::string& key) override;
  void ForgetClientsQuietSince(std::int64_t before, std::size_t threshold) override;

 private:
  std::shared_ptr<ConnectionPool> pool_;
};

}  // namespace bt::server
