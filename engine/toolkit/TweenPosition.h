#pragma once
#include "engine/toolkit/UITweener.h"

namespace engine {

/// Moves its object from `from` to `to`: local position, or world position with `worldSpace`.
class TweenPosition : public UITweener {
 public:
  Vector3 from{};
  Vector3 to{};
  bool worldSpace = false;

  [[nodiscard]] Vector3 value() const;
  void SetValue(Vector3 position);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Starts a move from the present position to `position`.
  static TweenPosition& Begin(GameObject& go, float duration, Vector3 position) {
    return BeginTo<TweenPosition>(go, duration, position);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) final;
  [[nodiscard]] TweenWrite FindWrite() override;
};
ENGINE_REFLECTED(TweenPosition);

}  // namespace engine
