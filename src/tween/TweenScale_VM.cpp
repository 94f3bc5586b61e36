/*
 * Mixes `from` and `to` by the factor and applies the result through the inherited SetValue.
 */
#include "src/tween/TweenScale_VM.h"

#include "engine/toolkit/TweenMath.h"

namespace Quorvell::Venmark {

void TweenScale_VM::OnUpdate(float factor, bool) { SetValue(engine::Mix(from, to, factor)); }

}  // namespace Quorvell::Venmark
