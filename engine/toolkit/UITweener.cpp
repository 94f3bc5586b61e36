#include "engine/toolkit/UITweener.h"

#include "engine/toolkit/CurrentTweenScope.h"

namespace engine {

UITweener* UITweener::current = nullptr;

void UITweener::NotifyFinished() {
  CurrentTweenScope<UITweener> scope(current, this);
  if (!scope) return;
  if (!onFinished.calls.empty() || onFinished.listenerCount() > 0) {
    // A callback may change the list (a group's remover takes its callbacks off), so the run
    // goes over the list as it stood when the tween finished.
    const EventCallbackList snapshot = onFinished;
    snapshot.Invoke();
  }
  SendFinishedMessage();
}

}  // namespace engine
