#pragma once
#include "engine/toolkit/UITweener.h"

namespace engine {

/// Turns its object's local rotation between two sets of Euler angles (degrees): angle by angle,
/// so a turn of more than 180 degrees goes the long way, or along the shortest arc with
/// `quaternionLerp`.
class TweenRotation : public UITweener {
 public:
  Vector3 from{};
  Vector3 to{};
  bool quaternionLerp = false;

  /// The local rotation as Euler angles.
  [[nodiscard]] Vector3 value() const { return cachedTransform().localEulerAngles(); }
  void SetValue(Vector3 eulerAngles) { cachedTransform().SetLocalEulerAngles(eulerAngles); }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Starts a turn from the present rotation to `eulerAngles`.
  static TweenRotation& Begin(GameObject& go, float duration, Vector3 eulerAngles) {
    return BeginTo<TweenRotation>(go, duration, eulerAngles);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) final;
  [[nodiscard]] TweenWrite FindWrite() override;

 private:
  /// An end as a quaternion for `quaternionLerp`, built again only when its angles changed (to
  /// the bit): building one takes three sines and three cosines.
  struct EndQuaternion {
    Vector3 angles{};
    Quaternion rotation = Quaternion::Identity();
    bool built = false;
    [[nodiscard]] const Quaternion& Of(Vector3 eulerAngles);
  };
  EndQuaternion fromQuaternion_;
  EndQuaternion toQuaternion_;
};
ENGINE_REFLECTED(TweenRotation);

}  // namespace engine
