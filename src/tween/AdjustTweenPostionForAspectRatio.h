#pragma once
#include "engine/core/Component.h"

/// Aims the object's position tween at a height chosen by the screen's shape, on creation.
class AdjustTweenPostionForAspectRatio : public engine::Component {
 public:
  float ToPos_4x3 = 0;
  float ToPos_16x9 = 0;
  float ToPos_16x10 = 0;

  /// The target height for a screen of `ratio` = width / height.
  [[nodiscard]] float HeightFor(float ratio) const;

 protected:
  void Awake() override;
};
ENGINE_REFLECTED(AdjustTweenPostionForAspectRatio);
