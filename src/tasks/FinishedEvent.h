#pragma once
// The finish notification of a task: a list of subscribers told once the task's routine ends.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/SizePools.h"

/// Told when a task's routine ends; `manual` is true when it ended by Stop().
using FinishedHandler = std::function<void(bool manual)>;

template <class Family>
class BasicTask;

/// A multicast event of FinishedHandler. Copies share one subscriber list, so a task handed around
/// by value keeps a single event.
class FinishedEvent {
 public:
  FinishedEvent() : handlers_(std::allocate_shared<Handlers>(engine::PoolAllocator<Handlers>())) {}

  /// Adds a subscriber; returns the token that unsubscribes it.
  int Subscribe(FinishedHandler handler) {
    std::lock_guard lock(handlers_->mutex);
    const int token = handlers_->nextToken++;
    handlers_->list.emplace_back(token, std::make_shared<const FinishedHandler>(std::move(handler)));
    return token;
  }
  void Unsubscribe(int token) {
    std::lock_guard lock(handlers_->mutex);
    std::erase_if(handlers_->list, [token](const auto& entry) { return entry.first == token; });
  }
  int operator+=(FinishedHandler handler) { return Subscribe(std::move(handler)); }
  void operator-=(int token) { Unsubscribe(token); }

  [[nodiscard]] bool HasSubscribers() const {
    std::lock_guard lock(handlers_->mutex);
    return !handlers_->list.empty();
  }

 private:
  template <class Family>
  friend class BasicTask;

  void Invoke(bool manual) const {
    // Told from a copy, as a subscriber may (un)subscribe while being told. The copies' buffers
    // are kept by the thread, one for each depth of events told from inside others, so telling
    // takes nothing from the heap.
    thread_local std::deque<std::vector<std::shared_ptr<const FinishedHandler>>> copies;
    thread_local std::size_t depth = 0;
    if (copies.size() <= depth) copies.emplace_back();
    std::vector<std::shared_ptr<const FinishedHandler>>& snapshot = copies[depth];
    {
      std::lock_guard lock(handlers_->mutex);
      for (const auto& entry : handlers_->list) snapshot.push_back(entry.second);
    }
    ++depth;
    struct Done {
      std::vector<std::shared_ptr<const FinishedHandler>>& snapshot;
      ~Done() {
        snapshot.clear();
        --depth;
      }
    } done{snapshot};
    for (const auto& handler : snapshot) (*handler)(manual);
  }

  struct Handlers {
    std::mutex mutex;
    std::vector<std::pair<int, std::shared_ptr<const FinishedHandler>>> list;
    int nextToken = 1;
  };
  std::shared_ptr<Handlers> handlers_;
};
