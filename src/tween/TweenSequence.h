#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/toolkit/UITweener.h"

/// Plays its tweens one after another: each tween's finish starts the next, and a looping
/// sequence goes back to the first after the last.
class TweenSequence : public engine::Component {
 public:
  std::vector<engine::Ref<engine::UITweener>> tweens;
  bool playOnCreation = true;
  bool loop = false;

  /// Plays the next tween from its beginning; past the last, wraps when looping, else does nothing.
  void PlayNext();

 protected:
  void Awake() override;

 private:
  [[nodiscard]] bool IsChained(const engine::UITweener& tween) const;
  int _currentTween = -1;
};
ENGINE_REFLECTED(TweenSequence);
