#pragma once
#include "engine/toolkit/Pose.h"
#include "engine/toolkit/UITweener.h"

/// Moves its object onto the object `to`. The start pose is kept on a temporary object "from",
/// made at the first frame of a play and destroyed when the play ends or stops.
class TweenOntoTransform : public engine::UITweener {
 public:
  /// The target; nothing happens while it is empty.
  engine::Ref<engine::Transform> to;
  /// Make the object a child of `to` (keeping its world pose) at every finish.
  bool parentWhenFinished = false;

 protected:
  /// Which parts of the pose follow the target.
  [[nodiscard]] virtual engine::PoseParts parts() const = 0;
  void OnUpdate(float factor, bool isFinished) override;
  void OnDisable() override;
  /// Begin<T>, aimed at `target`; shown at once when `duration` <= 0.
  template <class T>
  static T& BeginOnto(engine::GameObject& go, float duration, engine::Transform& target) {
    T& tween = TweenerComponent::Begin<T>(go, duration);
    tween.DropStart();
    tween.to = target;
    tween.FinishIfInstant();
    return tween;
  }

 private:
  engine::Transform& StartPose();
  void DropStart();
  engine::Ref<engine::Transform> from;
};
ENGINE_REFLECTED(TweenOntoTransform);
