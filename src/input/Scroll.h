#pragma once
// Unrolls a rolled-up sheet: two bend modifiers held `gap` either side of `pos`, the object moved
// along with them.
#include <vector>

#include "engine/animation/BendModifier.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Keeps the first bend at pos + gap, the second at pos - gap, and the object at x = wpos.x + pos.
class Scroll : public engine::Component {
 public:
  float pos = 0;
  float gap = 0.5f;
  engine::Vector3 wpos;  // only x is used

 protected:
  void Update() override;

 private:
  std::vector<engine::Ref<engine::BendModifier>> bends_;
  bool warned_ = false;
};
ENGINE_REFLECTED(Scroll);
