#pragma once
// A list of subscribers to one event, each with its own handler.
#include <functional>
#include <utility>
#include <vector>

template <class Signature>
class Subscribers;

/// Handlers called in the order they subscribed; a handler may subscribe or unsubscribe others
/// while the event is being raised (the change applies from the next raise).
template <class... Args>
class Subscribers<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; the id it returns removes it.
  int Add(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Remove(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
  [[nodiscard]] bool HasSubscribers() const { return !handlers_.empty(); }
  void Invoke(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& h : handlers) h.second(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};
