/*
 * Gathers the tweens of one group number from the target objects, then starts, measures or samples
 * them. The list is rebuilt on each call, so tweens added or regrouped since the last one are
 * picked up. Play with events hangs the callbacks on the longest tween's finish list, along with a
 * message that has an EventRemover on the holder take them off again.
 */
#include "src/tween/TweenGroup.h"

#include <algorithm>

#include "engine/core/World.h"
#include "src/tween/TweenerExtensions.h"

namespace {

// Compares the target and the method name only; RemoveEvents uses this to find its callbacks in
// the tween's list.
bool SameCallback(const engine::EventCallback& a, const engine::EventCallback& b) {
  return a.target.Get() == b.target.Get() && a.method == b.method;
}

}  // namespace

std::vector<engine::UITweener*> TweenGroup::Tweens(const engine::GameObject& target, int group) {
  std::vector<engine::UITweener*> found;
  for (engine::UITweener* tween : target.GetComponents<engine::UITweener>())
    if (tween->tweenGroup == group) found.push_back(tween);
  return found;
}

std::vector<engine::UITweener*> TweenGroup::Tweens() const {
  std::vector<engine::UITweener*> found;
  for (const auto& target : targets)
    if (const engine::GameObject* object = target.Get())
      for (engine::UITweener* tween : Tweens(*object, group)) found.push_back(tween);
  return found;
}

float TweenGroup::LongestTween() const {
  float longest = 0;
  for (const engine::UITweener* tween : Tweens()) longest = std::max(longest, tween->duration);
  return longest;
}

void TweenGroup::Start(const std::vector<engine::UITweener*>& tweens) const {
  for (engine::UITweener* tween : tweens) {
    switch (direction) {
      case TweenDirection::FORWARD: tween->PlayForward(); break;
      case TweenDirection::REVERSE: tween->PlayReverse(); break;
      case TweenDirection::FORWARD_FROM_BEGINNING: TweenerExtensions::PlayForward_FromBeginning(*tween); break;
      case TweenDirection::REVERSE_FROM_BEGINNING: TweenerExtensions::PlayReverse_FromBeginning(*tween); break;
    }
  }
}

void TweenGroup::Play() const { Start(Tweens()); }

void TweenGroup::Play(engine::GameObject& holder, std::vector<engine::EventCallback>& events) const {
  // Gathered once, so the tween chosen as the longest is among those started below.
  const std::vector<engine::UITweener*> tweens = Tweens();
  engine::UITweener* longest = nullptr;
  // Only a strictly longer tween replaces the choice, so the first wins a tie: durations 0, 2, 2
  // pick the second tween.
  for (engine::UITweener* tween : tweens)
    if (tween->duration > 0 && (!longest || tween->duration > longest->duration)) longest = tween;

  if (!longest) {
    engine::EventCallbackList now;
    now.calls = events;
    now.Invoke();
  } else {
    auto& remover = holder.AddComponent<EventRemover>();
    // Added before `events` is copied, so the remover's list includes its own message and that
    // comes off the tween with the rest.
    events.push_back({holder, "RemoveEvents"});
    remover.tween = longest;
    remover.events = events;
    // Attached before Start, so the callbacks are in place however soon the tween ends.
    for (const auto& call : events) longest->onFinished.calls.push_back(call);
  }
  Start(tweens);
}

void TweenGroup::Sample(float factor) const {
  for (engine::UITweener* tween : Tweens()) tween->Sample(factor, false);
}

void TweenGroup::EventRemover::RemoveEvents() {
  engine::UITweener* finished = tween.Get();
  // Every remover on the holder hears the message; only the one whose tween is finishing (or one
  // called directly) takes its callbacks off.
  if (engine::UITweener::current && engine::UITweener::current != finished) return;
  // If the tween is gone there is no list to tidy, and only this component is destroyed.
  if (finished) {
    auto& calls = finished->onFinished.calls;
    for (const auto& event : events) {
      // Searches from the back, so among equal callbacks the one added last goes and earlier ones
      // stay.
      auto match = std::find_if(calls.rbegin(), calls.rend(), [&](const auto& c) { return SameCallback(c, event); });
      // base() points one past a reverse iterator's element, so it is advanced first: a match at
      // index 2 has base 3, and one step further gives 2.
      if (match != calls.rend()) calls.erase(std::next(match).base());
    }
  }
  engine::Destroy(*this);
}
