#pragma once
// The slots password hashes run in. Each Argon2id hash takes 64 MiB while it runs, so only a few
// run at once; logins go first, so that hashing for other pages cannot hold players at the door.
#include <array>
#include <condition_variable>
#include <mutex>

namespace bt::server {

/// Who a hash is for.
enum class HashPriority { Login, Other };

/// `slots` places for hashes. Other work uses all but one of them at most, and a freed slot goes
/// to a waiting login before any other waiter.
class HashSlots {
 public:
  explicit HashSlots(int slots) : slots_(slots) {}

  /// Waits for a slot and takes it.
  void Acquire(HashPriority priority);
  /// Gives back a slot taken with the same priority.
  void Release(HashPriority priority);
  /// Callers of `priority` waiting for a slot.
  [[nodiscard]] int Waiting(HashPriority priority) const;

 private:
  [[nodiscard]] bool CanStart(HashPriority priority) const;
  void Take(HashPriority priority);
  /// Hands free slots to waiters, logins first.
  void HandOver();

  const int slots_;
  mutable std::mutex mutex_;
  std::condition_variable handedOver_;
  int busy_ = 0;
  int busyOthers_ = 0;
  /// Per priority: callers waiting, and slots already taken for them that they have not noticed.
  std::array<int, 2> waiting_{};
  std::array<int, 2> handed_{};
};

}  // namespace bt::server
