#pragma once
// Where the login throttle keeps its counts. The throttle's rules stay in LoginThrottle; a store
// only keeps each record and changes it atomically, so several processes may share one.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace bt::server {

/// Failed password checks of one e-mail address or one client address.
struct ThrottleRecord {
  int failures = 0;
  std::int64_t refusedUntil = 0;
};

/// What a record counts.
enum class ThrottleKind { Account, Client };

class ThrottleRecords {
 public:
  virtual ~ThrottleRecords() = default;
  /// Until when `key` is refused; 0 when it has no record.
  [[nodiscard]] virtual std::int64_t RefusedUntil(ThrottleKind kind, const std::string& key) = 0;
  /// Applies `change` to the record of `key` (a fresh one when there is none) with no other change
  /// to it in between.
  virtual void Change(ThrottleKind kind, const std::string& key, const std::function<void(ThrottleRecord&)>& change) = 0;
  virtual void Erase(ThrottleKind kind, const std::string& key) = 0;
  /// Once at least `threshold` clients are kept, forgets those whose refusal ended before `before`.
  virtual void ForgetClientsQuietSince(std::int64_t before, std::size_t threshold) = 0;
};

/// The records of one process, for a database no other process uses.
class MemoryThrottleRecords final : public ThrottleRecords {
 public:
  [[nodiscard]] std::int64_t RefusedUntil(ThrottleKind kind, const std::string& key) override;
  void Change(ThrottleKind kind, const std::string& key, const std::function<void(ThrottleRecord&)>& change) override;
  void Erase(ThrottleKind kind, const std::string& key) override;
  void ForgetClientsQuietSince(std::int64_t before, std::size_t threshold) override;

 private:
  [[nodiscard]] std::map<std::string, ThrottleRecord>& Of(ThrottleKind kind) {
    return kind == ThrottleKind::Account ? accounts_ : clients_;
  }

  std::mutex mutex_;
  std::map<std::string, ThrottleRecord> accounts_;
  std::map<std::string, ThrottleRecord> clients_;
};

}  // namespace bt::server
