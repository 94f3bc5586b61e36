/*
 * Plays its tween forwards to dim and backwards to undim; with no tween assigned both calls do
 * nothing.
 */
#include "src/overlay/ui/VMDarkener.h"

#include "engine/core/Reflection.h"
#include "src/tween/TweenAlpha_VM.h"

namespace Quorvell::Venmark::UI {

void VMDarkener::Darken() {
  if (tween) tween->Play(true);
}

void VMDarkener::UnDarken() {
  if (tween) tween->Play(false);
}

ENGINE_COMPONENT(VMDarkener) {
  type.Field("tween", &VMDarkener::tween);
  type.Method("Darken", &VMDarkener::Darken).Method("UnDarken", &VMDarkener::UnDarken);
}

}  // namespace Quorvell::Venmark::UI
