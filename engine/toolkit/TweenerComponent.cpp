#include "engine/toolkit/TweenerComponent.h"

namespace engine {
namespace {

// A chain is one outermost finish announcement with every finish its callbacks cause inside it.
std::uint64_t currentChain = 0;
const TweenerComponent* announcing = nullptr;  // the tween whose finish is announced innermost

/// Marks the announcement of `tween`'s finish for its duration; the outermost one opens a chain.
class Announcement {
 public:
  explicit Announcement(const TweenerComponent& tween) : outer_(announcing) {
    if (!outer_) ++currentChain;
    announcing = &tween;
  }
  ~Announcement() { announcing = outer_; }
  Announcement(const Announcement&) = delete;
  Announcement& operator=(const Announcement&) = delete;

 private:
  const TweenerComponent* outer_;
};

}  // namespace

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
      {
        const Announcement announcement(*this);
        finishedInChain_ = currentChain;
        NotifyFinished();
      }
      return;
  }
}

void TweenerComponent::Play(bool forward) {
  SetDirection(forward);
  SetEnabled(true);
  // Replayed by another tween's finish after finishing in this chain: its next Update moves it on.
  // (Replayed from its own handler it finishes at once, unannounced, which ends there.)
  if (announcing && announcing != this && finishedInChain_ == currentChain) return;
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
