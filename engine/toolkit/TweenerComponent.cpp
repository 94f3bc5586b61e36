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

/// How many tweens ahead the update loop asks for a tween's memory (and, half as far ahead, for
/// the property its found write targets, read from the tween by then in cache): enough to cover a
/// miss.
constexpr std::size_t kPrefetchAhead = 32;
constexpr int kTweenLines = 5;      // a tween's settings, running state and a kind's ends

}  // namespace

// Inline into the update loop: it runs for every moving tween every frame.
inline void TweenerComponent::Move() {
  const float factor = Shape(mFactor);
  if (const std::uint64_t destroyed = Object::DestroyedCount(); writeFoundAt_ != destroyed) {
    write_ = FindWrite();
    writeFoundAt_ = destroyed;
  }
  if (!write_.Apply(factor)) OnUpdate(factor, false);
}

// Inline into the update loop: it runs for every playing tween every frame.
inline bool TweenerComponent::Tick(const TickClock& clock) {
  const float deltaTime = ignoreTimeScale ? clock.realDelta : clock.scaledDelta;
  const float time = ignoreTimeScale ? clock.realTime : clock.scaledTime;
  switch (Advance(deltaTime, time)) {
    case TweenStep::Waiting: return false;
    case TweenStep::Moved: Move(); return false;
    case TweenStep::Finished: break;
  }
  Finish();
  return true;
}

void TweenerComponent::Start() { Tick(TickClock::Of(world().clock)); }

void TweenerComponent::Update() { Tick(TickClock::Of(world().clock)); }

void TweenerComponent::UpdateRun(World& world, Component* const* entries, std::size_t count) {
  TickClock clock = TickClock::Of(world.clock);
  for (std::size_t i = 0; i < count; ++i) {
    // Written out here: in a function of its own, the compiler drops prefetches as having no effect.
    if (i + kPrefetchAhead < count && entries[i + kPrefetchAhead])
      for (int line = 0; line < kTweenLines; ++line) __builtin_prefetch(reinterpret_cast<const char*>(entries[i + kPrefetchAhead]) + line * 64);
    if (const std::size_t near = i + kPrefetchAhead / 2; near < count && entries[near])
      __builtin_prefetch(static_cast<const TweenerComponent*>(entries[near])->write_.target);
    Component* c = entries[i];
    if (!c || c->IsBeingDestroyed()) continue;
    // A finish handler may have touched the clock (its time scale, say): read it again.
    if (static_cast<TweenerComponent*>(c)->Tick(clock)) clock = TickClock::Of(world.clock);
  }
}

void TweenerComponent::Finish() {
  Sample(mFactor, true);
  SetEnabled(false);
  mStarted = false;  // also when the object is inactive, where no OnDisable runs
  const Announcement announcement(*this);
  finishedInChain_ = currentChain;
  NotifyFinished();
}

void TweenerComponent::Play(bool forward) {
  SetDirection(forward);
  SetEnabled(true);
  // Replayed by another tween's finish after finishing in this chain: its next Update moves it on.
  // (Replayed from its own handler it finishes at once, unannounced, which ends there.)
  if (announcing && announcing != this && finishedInChain_ == currentChain) return;
  Tick(TickClock::Of(world().clock));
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
