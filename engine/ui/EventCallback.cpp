#include "engine/ui/EventCallback.h"

#include "engine/core/Log.h"

namespace engine {

bool SendCallback(const EventCallback& call, const MessageArg& argument) {
  GameObject* target = call.target.Get();
  if (!target) {
    Log::Error("Callback '" + call.method + "' has no target (missing or destroyed)");
    return false;
  }
  if (call.method.empty()) return false;
  // Handlers without an argument answer a call that carries one too.
  if (target->SendMessage(call.method, argument)) return true;
  Log::Error("Callback '" + call.method + "': no component of " + target->Path() + " handles it");
  return false;
}

void EventCallbackList::Invoke() const {
  for (const auto& call : calls) SendCallback(call, {});
  // A listener may add or remove listeners: run over a copy.
  auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
}

}  // namespace engine
