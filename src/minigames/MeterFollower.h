#pragma once
// Moves its object along with a meter: at the meter's minimum at `from`, at its maximum at `to`
// (local positions), so a part of the site (a nail being driven) shows how far the meter stands.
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

 protected:
  void LateUpdate() override;
};
