// Scene-file names of the small UI behaviours and the operations buttons and events bind to.
#include "src/tween/AdjustTweenPostionForAspectRatio.h"
#include "src/tween/AnimatorParameterSet.h"
#include "src/tween/CameraSafeArea.h"
#include "src/tween/DelayButtonReinteraction.h"
#include "src/tween/DisableWhileInvisible.h"
#include "src/tween/DisableWhileTweening.h"
#include "src/tween/OnTweenFinishedForward.h"
#include "src/tween/SetActive.h"
#include "src/tween/ToggleAlpha.h"
#include "src/tween/ToggleEnabled.h"

// Scenes refer to these strings, not to the C++ names. A member can be renamed in code as long as
// its string stays; a changed string no longer matches existing scenes.
ENGINE_COMPONENT(ToggleAlpha) {
  type.Field("setTo", &ToggleAlpha::setTo);
  type.Method("Toggle", &ToggleAlpha::Toggle);
  type.Method("Enable", &ToggleAlpha::Enable);
  type.Method("Disable", &ToggleAlpha::Disable);
  type.Method("ToggleToValue", &ToggleAlpha::ToggleToValue);
  type.Method("EnableToValue", &ToggleAlpha::EnableToValue);
}

ENGINE_COMPONENT(ToggleEnabled) {
  type.Field("toggleButtonIsEnable", &ToggleEnabled::toggleButtonIsEnable);
  type.Field("enabledByDefault", &ToggleEnabled::enabledByDefault);
  type.Method("Toggle", &ToggleEnabled::Toggle);
  type.Method("Enable", &ToggleEnabled::Enable);
  type.Method("Disable", &ToggleEnabled::Disable);
  // Here the two names differ: a binding to "SetEnabled" calls SetTargetEnabled, so a search for
  // the method name alone misses it.
  type.Method("SetEnabled", &ToggleEnabled::SetTargetEnabled);
}

ENGINE_COMPONENT(SetActive) {
  type.Method("True", &SetActive::True);
  type.Method("False", &SetActive::False);
  type.Method("Toggle", &SetActive::Toggle);
}

// A delay from the scene replaces the default of 1 second. Nothing is locked until OnClick is
// called, because Update returns early while no delay is running.
ENGINE_COMPONENT(DelayButtonReinteraction) {
  type.Field("delay", &DelayButtonReinteraction::delay);
  type.Method("OnClick", &DelayButtonReinteraction::OnClick);
}

ENGINE_COMPONENT(DisableWhileInvisible) { type.Field("alphaCutoff", &DisableWhileInvisible::alphaCutoff); }

ENGINE_COMPONENT(DisableWhileTweening) { type.Field("tweener", &DisableWhileTweening::tweener); }

ENGINE_COMPONENT(OnTweenFinishedForward) {
  type.Field("events", &OnTweenFinishedForward::events);
  type.Method("TweenFinished", &OnTweenFinishedForward::TweenFinished);
}

// No operations are listed because the work happens in Awake. Heights default to 0, so a screen
// shape whose height is left unset sends the tween to 0.
ENGINE_COMPONENT(AdjustTweenPostionForAspectRatio) {
  type.Field("ToPos_4x3", &AdjustTweenPostionForAspectRatio::ToPos_4x3);
  type.Field("ToPos_16x9", &AdjustTweenPostionForAspectRatio::ToPos_16x9);
  type.Field("ToPos_16x10", &AdjustTweenPostionForAspectRatio::ToPos_16x10);
}

// There is nothing to configure: Start takes all its input from the screen and the object's own
// camera.
ENGINE_COMPONENT(CameraSafeArea) {}

// The animator reference is left out, since OnEnable fetches it from the same object.
ENGINE_COMPONENT(AnimatorParameterSet) {
  type.Field("_trigger", &AnimatorParameterSet::_trigger);
  type.Field("_bool", &AnimatorParameterSet::_bool);
  type.Field("_float", &AnimatorParameterSet::_float);
  type.Field("_int", &AnimatorParameterSet::_int);
  type.Field("_bool_value", &AnimatorParameterSet::_bool_value);
  type.Field("_float_value", &AnimatorParameterSet::_float_value);
  type.Field("_int_value", &AnimatorParameterSet::_int_value);
  // These take no arguments; what they set comes from the fields above, so one component holds one
  // preset per parameter kind.
  type.Method("SetTrigger", &AnimatorParameterSet::SetTrigger);
  type.Method("SetBool", &AnimatorParameterSet::SetBool);
  type.Method("SetFloat", &AnimatorParameterSet::SetFloat);
  type.Method("SetInt", &AnimatorParameterSet::SetInt);
}
