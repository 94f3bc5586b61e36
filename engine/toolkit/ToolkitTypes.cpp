/*
 * Hands the toolkit's tween types to the reflection system, one Register call per type, with
 * UITweener ahead of TweenAlpha and TweenColor, which derive from it.
 */
#include "engine/toolkit/ToolkitTypes.h"

#include "engine/core/Reflection.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/toolkit/TweenColor.h"
#include "engine/toolkit/TweenFill.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenRotation.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/toolkit/TweenTransform.h"
#include "engine/toolkit/TweenerComponent.h"
#include "engine/toolkit/UITweener.h"

namespace engine {

void RegisterToolkitTypes() {
  engine::Register<TweenerComponent>();
  engine::Register<UITweener>();
  engine::Register<TweenPosition>();
  engine::Register<TweenRotation>();
  engine::Register<TweenScale>();
  // A new component needs its own line here as well as ENGINE_REFLECTED in its header, as
  // TweenAlpha has.
  engine::Register<TweenAlpha>();
  engine::Register<TweenColor>();
  engine::Register<TweenFill>();
  engine::Register<TweenTransform>();
}

}  // namespace engine
