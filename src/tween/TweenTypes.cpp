/*
 * Registers the tween library's types with the engine's reflection, one call per type. Each type's
 * header is included above because the call names the type as its template argument, so a new type
 * needs both an include and a call.
 */
#include "src/tween/TweenTypes.h"

#include "engine/core/Reflection.h"
#include "src/tween/AdjustTweenPostionForAspectRatio.h"
#include "src/tween/AnimatorParameterSet.h"
#include "src/tween/CameraSafeArea.h"
#include "src/tween/DelayButtonReinteraction.h"
#include "src/tween/DisableWhileInvisible.h"
#include "src/tween/DisableWhileTweening.h"
#include "src/tween/OnTweenFinishedForward.h"
#include "src/tween/ResetTrigger.h"
#include "src/tween/SetActive.h"
#include "src/tween/ToggleAlpha.h"
#include "src/tween/ToggleEnabled.h"
#include "src/tween/TweenAlpha_VM.h"
#include "src/tween/TweenGroup.h"
#include "src/tween/TweenGroupMono.h"
#include "src/tween/TweenOntoTransform.h"
#include "src/tween/TweenPosition_VM.h"
#include "src/tween/TweenScale_VM.h"
#include "src/tween/TweenSequence.h"
#include "src/tween/TweenSlider.h"
#include "src/tween/TweenSpriteFill.h"
#include "src/tween/TweenToPosition.h"
#include "src/tween/TweenToTransform.h"
#include "src/tween/TweenToTransformPosition.h"
#include "src/tween/UITweener_VM.h"

void RegisterTweenTypes() {
  // Base of the overlay's tween kinds; TweenScale_VM, for one, builds on it through
  // engine::ScaleTween.
  engine::Register<Quorvell::Venmark::UITweener_VM>();
  engine::Register<Quorvell::Venmark::TweenAlpha_VM>();
  engine::Register<Quorvell::Venmark::TweenPosition_VM>();
  engine::Register<Quorvell::Venmark::TweenScale_VM>();
  // This type and the next two derive from engine::UITweener instead, so they do not share the
  // overlay's `current`.
  engine::Register<TweenSlider>();
  engine::Register<TweenSpriteFill>();
  engine::Register<TweenToPosition>();
  // Base of the next two, which differ in parts(): the first also turns and, unless ignoreScale is
  // set, scales; the second only moves.
  engine::Register<TweenOntoTransform>();
  engine::Register<TweenToTransform>();
  engine::Register<TweenToTransformPosition>();
  engine::Register<TweenGroup>();
  // Nested in TweenGroup, yet a type of its own with its own call.
  engine::Register<TweenGroup::EventRemover>();
  engine::Register<TweenGroupMono>();
  engine::Register<TweenSequence>();
  engine::Register<ToggleAlpha>();
  engine::Register<ToggleEnabled>();
  engine::Register<SetActive>();
  engine::Register<DelayButtonReinteraction>();
  engine::Register<DisableWhileInvisible>();
  engine::Register<DisableWhileTweening>();
  engine::Register<OnTweenFinishedForward>();
  engine::Register<AdjustTweenPostionForAspectRatio>();
  engine::Register<CameraSafeArea>();
  engine::Register<AnimatorParameterSet>();
  engine::Register<ResetTrigger>();
}
