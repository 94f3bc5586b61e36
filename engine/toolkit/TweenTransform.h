#pragma once
#include <optional>

#include "engine/toolkit/Pose.h"
#include "engine/toolkit/UITweener.h"

namespace engine {

/// Moves, turns and scales its object from the pose of `from` to the pose of `to`. Without a
/// `from` the play starts from wherever the object stands at its first frame.
class TweenTransform : public UITweener {
 public:
  Ref<Transform> from;
  Ref<Transform> to;
  /// Make the object a child of `to` (keeping its world pose) when a play ends.
  bool parentWhenFinished = false;

  /// Starts a move onto `to` from the present pose (or from `from` when given).
  static TweenTransform& Begin(GameObject& go, float duration, Transform& to, Transform* from = nullptr);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
  void OnDisable() override;

 private:
  std::optional<Pose> start_;
};
ENGINE_REFLECTED(TweenTransform);

}  // namespace engine
