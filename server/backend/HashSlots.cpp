/*
 * Rations a fixed number of slots between two priorities. Acquire takes a slot or waits; Release
 * frees one, and HandOver takes it again for a waiter before the lock is let go, so no newcomer
 * can grab it in between.
 */
#include "server/backend/HashSlots.h"

#include <algorithm>

namespace bt::server {
namespace {

std::size_t IndexOf(HashPriority priority) { return static_cast<std::size_t>(priority); }

}  // namespace

bool HashSlots::CanStart(HashPriority priority) const {
  // With 4 slots, other work holds at most 3; the max lets it run at all when there is just one.
  return busy_ < slots_ && (priority == HashPriority::Login || busyOthers_ < std::max(1, slots_ - 1));
}

void HashSlots::Take(HashPriority priority) {
  ++busy_;
  if (priority == HashPriority::Other) ++busyOthers_;
}

void HashSlots::Acquire(HashPriority priority) {
  std::unique_lock lock(mutex_);
  const std::size_t index = IndexOf(priority);
  if (waiting_[index] == 0 && CanStart(priority)) return Take(priority);
  ++waiting_[index];
  handedOver_.wait(lock, [&] { return handed_[index] > 0; });
  // HandOver has already called Take for this waiter, so taking here would count the slot twice.
  --handed_[index];
  --waiting_[index];
}

void HashSlots::Release(HashPriority priority) {
  {
    std::lock_guard lock(mutex_);
    --busy_;
    if (priority == HashPriority::Other) --busyOthers_;
    HandOver();
  }
  // Both priorities wait on one condition variable, so waking a single thread could pick one that
  // was handed nothing.
  handedOver_.notify_all();
}

void HashSlots::HandOver() {
  for (const HashPriority priority : {HashPriority::Login, HashPriority::Other}) {
    const std::size_t index = IndexOf(priority);
    while (waiting_[index] > handed_[index] && CanStart(priority)) {
      Take(priority);
      ++handed_[index];
    }
  }
}

int HashSlots::Waiting(HashPriority priority) const {
  std::lock_guard lock(mutex_);
  return waiting_[IndexOf(priority)] - handed_[IndexOf(priority)];
}

}  // namespace bt::server
