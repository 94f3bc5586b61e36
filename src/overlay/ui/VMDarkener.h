#pragma once
// A plain dimming layer driven by its tween.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvell::Venmark {
class TweenAlpha_VM;
}

namespace Quorvell::Venmark::UI {

/// Dims and undims; catches no taps of its own.
class VMDarkener : public engine::Component {
 public:
  engine::Ref<TweenAlpha_VM> tween;

  void Darken();
  void UnDarken();
};
ENGINE_REFLECTED(VMDarkener);

}  // namespace Quorvell::Venmark::UI
