#pragma once
// Moves its object along with a meter: at the meter's minimum at `from`, at its maximum at `to`
// (local positions), turned from `fromAngle` to `toAngle` degrees about z and scaled from 1 to
// `toScale`, so a part of the site (a nail being driven, a beam hoisted on a shortening rope, a
// bolt tightened) shows how far the meter stands.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

/// Places its object between two points by a slider's value, every frame.
class MeterFollower : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Vector3 from;
  engine::Vector3 to;
  float fromAngle = 0;
  float toAngle = 0;
  engine::Vector3 toScale{1, 1, 1};

 protected:
  void LateUpdate() override;
};
ENGINE_REFLECTED(MeterFollower);
