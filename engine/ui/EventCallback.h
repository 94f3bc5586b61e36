#pragma once
// Lists of callbacks that scene files wire to handlers by name: {"target": "Game/GameManager",
// "method": "StartButton_OnClick"}; code adds plain functions with AddListener.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

/// A by-name message to send to an object.
struct EventCallback {
  Ref<GameObject> target;
  std::string method;
};
ENGINE_REFLECTED(EventCallback);

/// Callbacks from the scene file (by name) and from code (functions), invoked in that order.
struct EventCallbackList {
  std::vector<EventCallback> calls;

  /// Sends each named message to its target, then calls each listener. A missing target or a
  /// handler nobody has is logged as an error.
  void Invoke() const;
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

/// The same with a value handed to every callback (a slider's value, a field's text).
template <class T>
struct EventCallbackListOf {
  std::vector<EventCallback> calls;

  void Invoke(const T& value) const;
  void AddListener(std::function<void(const T&)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

 private:
  std::vector<std::function<void(const T&)>> listeners_;
};

/// Sends one named message with `argument` to the callback's target; false when nobody handled it.
bool SendCallback(const EventCallback& call, const MessageArg& argument);

template <class T>
void EventCallbackListOf<T>::Invoke(const T& value) const {
  for (const auto& call : calls) SendCallback(call, MessageArg(value));
  auto listeners = listeners_;
  for (const auto& listener : listeners) listener(value);
}

template <class T>
struct Codec<EventCallbackListOf<T>> {
  static void Read(EventCallbackListOf<T>& v, const Json& j, ReadContext& c) { ReadValue(v.calls, j, c); }
  static Json Write(const EventCallbackListOf<T>& v) { return WriteValue(v.calls); }
};
template <>
struct Codec<EventCallbackList> {
  static void Read(EventCallbackList& v, const Json& j, ReadContext& c) { ReadValue(v.calls, j, c); }
  static Json Write(const EventCallbackList& v) { return WriteValue(v.calls); }
};

}  // namespace engine

ENGINE_RECORD_DECLARE(engine::EventCallback)
