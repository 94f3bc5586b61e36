#pragma once
// The finish notification of a task: a list of subscribers told once the task's routine ends.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

/// Told when a task's routine ends; `manual` is true when it ended by Stop().
using FinishedHandler = std::function<void(bool manual)>;

template <class Family>
class BasicTask;

/// A multicast event of FinishedHandler. Copies share one subscriber list, so a task handed around
/// by value keeps a single event.
class FinishedEvent {
 public:
  FinishedEvent() : handlers_(std::make_shared<Handlers>()) {}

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
    // Told from a copy, as a subscriber may (un)subscribe while being told. The copy's buffer is
    // kept between calls, so telling takes nothing from the heap; a subscriber that fires the
    // event again while being told gets a copy of its own.
    Handlers& handlers = *handlers_;
    std::vector<std::shared_ptr<const FinishedHandler>> nested;
    std::vector<std::shared_ptr<const FinishedHandler>>* snapshot = nullptr;
    {
      std::lock_guard lock(handlers.mutex);
      snapshot = handlers.telling ? &nested : &handlers.snapshot;
      for (const auto& entry : handlers.list) snapshot->push_back(entry.second);
      ++handlers.telling;
    }
    struct Done {
      Handlers& handlers;
      std::vector<std::shared_ptr<const FinishedHandler>>& snapshot;
      ~Done() {
        snapshot.clear();  // outside the lock: a handler let go of here may own other events
        std::lock_guard lock(handlers.mutex);
        --handlers.telling;
      }
    } done{handlers, *snapshot};
    for (const auto& handler : *snapshot) (*handler)(manual);
  }

  struct Handlers {
    std::mutex mutex;
    std::vector<std::pair<int, std::shared_ptr<const FinishedHandler>>> list;
    std::vector<std::shared_ptr<const FinishedHandler>> snapshot;  // the outermost Invoke's copy
    int telling = 0;                                               // Invoke calls under way
    int nextToken = 1;
  };
  std::shared_ptr<Handlers> handlers_;
};
