#pragma once
// The component both tween families are built on: playing is being enabled, and every enabled
// frame advances the shared factor core and hands the shaped factor to the kind.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/toolkit/TweenerCore.h"
#include "engine/toolkit/TweenWrite.h"

namespace engine {

/// A tween of one property of its object; kinds say how a factor becomes a property value.
class TweenerComponent : public Component, public TweenerCore {
 public:
  /// Receives `callWhenFinished` (with this tween as the argument) when a one-shot play ends.
  Ref<GameObject> eventReceiver;
  std::string callWhenFinished;

  void Play() { Play(true); }
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Sets the direction, enables the tween and ticks it once at once; the factor is kept. Played
  /// by another tween's finish callback after it has itself finished in the same chain of
  /// finishes, it waits for its next frame instead, so callbacks that start each other cannot
  /// recurse without end.
  void Play(bool forward);
  void SetForward() { SetDirection(true); }
  void SetReverse() { SetDirection(false); }
  /// Jumps the property to the start of the current direction; the delay runs again. Does not enable.
  void ResetToBeginning();
  /// Flips the direction (forward when at the start) and enables; the next frame moves it.
  void Toggle();
  /// Shapes `factor` and hands it to the kind.
  void Sample(float factor, bool isFinished) { OnUpdate(Shape(factor), isFinished); }
  /// Copies the property's present value into the kind's start value.
  virtual void SetStartToCurrentValue() {}
  /// Copies the property's present value into the kind's end value.
  virtual void SetEndToCurrentValue() {}
  /// The scene set-up's reset: a tween that has not started takes the present value as both ends.
  /// For tools that build scenes; not reachable by message, where it would meet other Resets.
  void Reset();
  /// The own object's transform, reached without a call: kinds write it every frame.
  [[nodiscard]] Transform& cachedTransform() const { return gameObject().transform; }

  /// The first T on `go` of group 0 (or a new one), set up for a one-shot forward play of
  /// `duration` seconds and enabled. Method, delay, time scale and steepness are kept.
  template <class T>
  static T& Begin(GameObject& go, float duration);
  /// Begin<T>, then `prepare`, then a play from the present `value()` to `target`; a duration of
  /// 0 or less shows `target` at once and stops.
  template <class T, class V, class Prepare = void (*)(T&)>
  static T& BeginTo(GameObject& go, float duration, V target, Prepare prepare = [](T&) {});

 protected:
  /// The first frame ticks at once so a tween enabled in the scene shows its start pose.
  void Start() override;
  void Update() final;
  /// Every tween of a frame ticks in one loop, with the clock read once.
  [[nodiscard]] UpdateBatch BatchedUpdate() const final { return &UpdateRun; }
  void OnDisable() override { mStarted = false; }
  /// Applies the shaped factor to the kind's property.
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  /// The kind's write of a moving frame as data, when it is the same store OnUpdate makes; asked
  /// again after any object has been destroyed, since the target may have been. A kind giving one
  /// makes its OnUpdate final, so that no derived kind's write is skipped.
  [[nodiscard]] virtual TweenWrite FindWrite() { return {}; }
  /// Announces the end of a one-shot play to the family's listeners.
  virtual void NotifyFinished() = 0;
  /// Sends `callWhenFinished` to `eventReceiver`; a receiver without that handler is no error.
  void SendFinishedMessage();
  /// For a kind's Begin: a tween of no duration shows its end at once and stops, unannounced.
  void FinishIfInstant();

 private:
  /// The clock readings a tick uses, in both time scales.
  struct TickClock {
    float scaledDelta;
    float realDelta;
    float scaledTime;
    float realTime;
    [[nodiscard]] static TickClock Of(const Clock& clock) {
      return {clock.deltaTime, clock.unscaledDeltaTime, static_cast<float>(clock.time), static_cast<float>(clock.unscaledTime)};
    }
  };
  static void UpdateRun(World& world, Component* const* entries, std::size_t count);
  /// One frame of the tween; true when it finished and announced it, which may have run any code.
  bool Tick(const TickClock& clock);
  /// The end of a one-shot play: shows the end, stops and announces it.
  void Finish();
  /// A moving frame's write of the shaped factor, through the found write when there is one.
  void Move();

  TweenWrite write_;
  std::uint64_t writeFoundAt_ = ~std::uint64_t{0};  // Object::DestroyedCount() when write_ was found

  /// The chain of finish announcements in which this tween last finished (see Play).
  std::uint64_t finishedInChain_ = 0;
};
ENGINE_REFLECTED(TweenerComponent);

template <class T>
T& TweenerComponent::Begin(GameObject& go, float duration) {
  T* tween = go.GetComponent<T>();
  if (tween && tween->tweenGroup != 0) {
    tween = nullptr;
    for (T* candidate : go.GetComponents<T>())
      if (candidate->tweenGroup == 0) {
        tween = candidate;
        break;
      }
  }
  if (!tween) tween = &go.AddComponent<T>();
  tween->Restart(duration);
  tween->eventReceiver.Reset();
  tween->callWhenFinished.clear();
  tween->SetEnabled(true);
  return *tween;
}

template <class T, class V, class Prepare>
T& TweenerComponent::BeginTo(GameObject& go, float duration, V target, Prepare prepare) {
  T& tween = Begin<T>(go, duration);
  prepare(tween);
  tween.from = tween.value();
  tween.to = target;
  tween.FinishIfInstant();
  return tween;
}

}  // namespace engine
