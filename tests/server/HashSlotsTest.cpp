// Password hashes for logins never wait behind hashes for anything else.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "server/backend/HashSlots.h"

namespace bt::server {
namespace {

using namespace std::chrono_literals;
constexpr auto kDeadline = 10s;

/// Waits until `count` callers of `priority` wait; false when that did not happen in time.
bool AwaitWaiting(const HashSlots& slots, HashPriority priority, int count) {
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  while (slots.Waiting(priority) != count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

/// Takes a slot on another thread.
std::future<void> AcquireElsewhere(HashSlots& slots, HashPriority priority) {
  return std::async(std::launch::async, [&slots, priority] { slots.Acquire(priority); });
}

TEST(HashSlots, OtherWorkLeavesASlotFreeForLogins) {
  HashSlots slots(2);
  slots.Acquire(HashPriority::Other);
  std::future<void> secondOther = AcquireElsewhere(slots, HashPriority::Other);
  ASSERT_TRUE(AwaitWaiting(slots, HashPriority::Other, 1)) << "a second hash of other work took the last slot";
  std::future<void> login = AcquireElsewhere(slots, HashPriority::Login);
  EXPECT_EQ(login.wait_for(kDeadline), std::future_status::ready) << "the login waited behind other work";
  EXPECT_EQ(slots.Waiting(HashPriority::Other), 1);

  slots.Release(HashPriority::Login);
  slots.Release(HashPriority::Other);
  secondOther.get();
  slots.Release(HashPriority::Other);
}

TEST(HashSlots, AFreedSlotGoesToAWaitingLoginBeforeOtherWork) {
  HashSlots slots(2);
  slots.Acquire(HashPriority::Login);
  slots.Acquire(HashPriority::Login);
  // The other work asks first; the login asks later.
  std::future<void> other = AcquireElsewhere(slots, HashPriority::Other);
  ASSERT_TRUE(AwaitWaiting(slots, HashPriority::Other, 1));
  std::future<void> login = AcquireElsewhere(slots, HashPriority::Login);
  ASSERT_TRUE(AwaitWaiting(slots, HashPriority::Login, 1));

  slots.Release(HashPriority::Login);
  EXPECT_EQ(login.wait_for(kDeadline), std::future_status::ready) << "the freed slot did not go to the login";
  EXPECT_EQ(slots.Waiting(HashPriority::Other), 1);

  // Everyone gets through in the end.
  slots.Release(HashPriority::Login);
  slots.Release(HashPriority::Login);
  other.get();
  slots.Release(HashPriority::Other);
  login.get();
}

}  // namespace
}  // namespace bt::server
