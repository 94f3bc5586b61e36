/*
 * Chains tweens through their finish lists: Awake adds a PlayNext callback aimed at its own object
 * to each tween, and each PlayNext moves the shared index on and starts the tween there.
 */
#include "src/tween/TweenSequence.h"

#include "src/tween/TweenerExtensions.h"

namespace {
constexpr const char* kPlayNext = "PlayNext";
}

// Keeps a tween that is listed twice or already bound from getting a second callback, which would
// advance the sequence two steps on one finish.
bool TweenSequence::IsChained(const engine::UITweener& tween) const {
  for (const auto& call : tween.onFinished.calls)
    if (call.target.Get() == &gameObject() && call.method == kPlayNext) return true;
  return false;
}

void TweenSequence::Awake() {
  for (const auto& ref : tweens)
    if (engine::UITweener* tween = ref.Get(); tween && !IsChained(*tween))
      tween->onFinished.calls.push_back({gameObject(), kPlayNext});
  if (playOnCreation) PlayNext();
}

void TweenSequence::PlayNext() {
  const int count = static_cast<int>(tweens.size());
  ++_currentTween;
  // With three tweens the index runs 0, 1, 2; the next call makes it 3, which becomes 0 when
  // looping and otherwise starts nothing.
  if (_currentTween >= count && loop) _currentTween = 0;
  if (_currentTween < count)
    if (engine::UITweener* tween = tweens[static_cast<std::size_t>(_currentTween)].Get())
      TweenerExtensions::PlayForward_FromBeginning(*tween);
}
