#pragma once
// The shared "which tween is finishing" slot of a tween family, held while a finish is announced.

namespace engine {

/// Points `slot` at `tween` for its lifetime and then restores the previous value, so a finish
/// handler that starts or finishes another tween sees the right one. A tween already in the slot
/// (finished again from its own handler) is not announced a second time.
template <class Tween>
class CurrentTweenScope {
 public:
  CurrentTweenScope(Tween*& slot, Tween* tween) : slot_(slot), previous_(slot), entered_(slot != tween) {
    if (entered_) slot_ = tween;
  }
  ~CurrentTweenScope() {
    if (entered_) slot_ = previous_;
  }
  CurrentTweenScope(const CurrentTweenScope&) = delete;
  CurrentTweenScope& operator=(const CurrentTweenScope&) = delete;

  /// False when the announcement is to be skipped.
  explicit operator bool() const { return entered_; }

 private:
  Tween*& slot_;
  Tween* previous_;
  bool entered_;
};

}  // namespace engine
