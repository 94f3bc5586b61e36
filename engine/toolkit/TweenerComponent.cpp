#include "engine/toolkit/TweenerComponent.h"

namespace engine {

void TweenerComponent::Awake() { clock_ = &world().clock; }

void TweenerComponent::Start() { Tick(); }

void TweenerComponent::Update() { Tick(); }

void TweenerComponent::Tick() {
  const Clock& clock = clock_ ? *clock_ : world().clock;
  const float deltaTime = ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
  const float time = static_cast<float>(ignoreTimeScale ? clock.unscaledTime : clock.time);
  switch (Advance(deltaTime, time)) {
    case TweenStep::Waiting: return;
    case TweenStep::Moved: Sample(mFactor, false); return;
    case TweenStep::Finished:
      Sample(mFactor, true);
      SetEnabled(false);
      mStarted = false;  // also when the object is inactive, where no OnDisable runs
      NotifyFinished();
      return;
  }
}

void TweenerComponent::Play(bool forward) {
  SetDirection(forward);
  SetEnabled(true);
  Tick();
}

void TweenerComponent::ResetToBeginning() { Sample(Rewind(), false); }

void TweenerComponent::Toggle() {
  ToggleDirection();
  SetEnabled(true);
}

void TweenerComponent::Reset() {
  if (mStarted) return;
  SetStartToCurrentValue();
  SetEndToCurrentValue();
}

void TweenerComponent::SendFinishedMessage() {
  GameObject* receiver = eventReceiver.Get();
  if (receiver && !callWhenFinished.empty()) receiver->SendMessage(callWhenFinished, static_cast<Component*>(this));
}

void TweenerComponent::FinishIfInstant() {
  if (duration > 0.0f) return;
  Sample(1.0f, true);
  SetEnabled(false);
}

}  // namespace engine
