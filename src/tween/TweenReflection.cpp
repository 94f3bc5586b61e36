// Scene-file names of the game's tween kinds, groups and sequences, bases first.
#include "src/tween/TweenAlpha_VM.h"
#include "src/tween/TweenGroupMono.h"
#include "src/tween/TweenPosition_VM.h"
#include "src/tween/TweenScale_VM.h"
#include "src/tween/TweenSequence.h"
#include "src/tween/TweenSlider.h"
#include "src/tween/TweenSpriteFill.h"
#include "src/tween/TweenToPosition.h"
#include "src/tween/TweenToTransform.h"
#include "src/tween/TweenToTransformPosition.h"

namespace Quorvell::Venmark {

// Adds no fields of its own, but the three kinds below name it as their base.
ENGINE_COMPONENT_DERIVED(UITweener_VM, engine::TweenerComponent) {}

// The strings are the names scene files use, so they must stay the same even if the C++ members
// are renamed. Both fields here are inherited, not declared in TweenAlpha_VM itself.
ENGINE_COMPONENT_DERIVED(TweenAlpha_VM, UITweener_VM) {
  type.Field("from", &TweenAlpha_VM::from);
  type.Field("to", &TweenAlpha_VM::to);
}

ENGINE_COMPONENT_DERIVED(TweenPosition_VM, UITweener_VM) {
  type.Field("from", &TweenPosition_VM::from);
  type.Field("to", &TweenPosition_VM::to);
  type.Field("ignoreEqualFields", &TweenPosition_VM::ignoreEqualFields);
  type.Field("worldSpace", &TweenPosition_VM::worldSpace);
  // These move the object to `from` or `to`; SetStartToCurrentValue and SetEndToCurrentValue work
  // the other way and change the fields.
  type.Method("SetCurrentValueToStart", &TweenPosition_VM::SetCurrentValueToStart);
  type.Method("SetCurrentValueToEnd", &TweenPosition_VM::SetCurrentValueToEnd);
}

ENGINE_COMPONENT_DERIVED(TweenScale_VM, UITweener_VM) {
  type.Field("from", &TweenScale_VM::from);
  type.Field("to", &TweenScale_VM::to);
  type.Method("SetCurrentValueToStart", &TweenScale_VM::SetCurrentValueToStart);
  type.Method("SetCurrentValueToEnd", &TweenScale_VM::SetCurrentValueToEnd);
}

}  // namespace Quorvell::Venmark

// The cached slider is not listed, because sliderSource() finds it on the object when it is first
// needed.
ENGINE_COMPONENT_DERIVED(TweenSlider, engine::UITweener) {
  type.Field("from", &TweenSlider::from);
  type.Field("to", &TweenSlider::to);
}

// The cached sprite and its flag are left out too, since the first OnUpdate fills them.
ENGINE_COMPONENT_DERIVED(TweenSpriteFill, engine::UITweener) {
  type.Field("from", &TweenSpriteFill::from);
  type.Field("to", &TweenSpriteFill::to);
}

// `from` is not listed: it belongs to a running play, is read from the object and is emptied at
// the end.
ENGINE_COMPONENT_DERIVED(TweenToPosition, engine::UITweener) {
  type.Field("to", &TweenToPosition::to);
  type.Field("isLocal", &TweenToPosition::isLocal);
  // SetToCurrent copies the object's position into `to` at once and SetToAsCurrent does so two
  // frames later, while SetCurrent moves the object to `to`.
  type.Method("SetToCurrent", &TweenToPosition::SetToCurrent);
  type.Method("SetCurrent", &TweenToPosition::SetCurrent);
  type.Method("SetToAsCurrent", &TweenToPosition::SetToAsCurrent);
}

// This class is abstract, since parts() is pure; its entry holds the two fields that both derived
// kinds below share.
ENGINE_COMPONENT_DERIVED(TweenOntoTransform, engine::UITweener) {
  type.Field("to", &TweenOntoTransform::to);
  type.Field("parentWhenFinished", &TweenOntoTransform::parentWhenFinished);
}

ENGINE_COMPONENT_DERIVED(TweenToTransform, TweenOntoTransform) { type.Field("ignoreScale", &TweenToTransform::ignoreScale); }

ENGINE_COMPONENT_DERIVED(TweenToTransformPosition, TweenOntoTransform) {}

// A record, not a component: the group is plain data held inside another object, as in
// TweenGroupMono.
ENGINE_RECORD(TweenGroup) {
  type.Field("targets", &TweenGroup::targets);
  type.Field("group", &TweenGroup::group);
  type.Field("direction", &TweenGroup::direction);
}

ENGINE_COMPONENT_NAMED(TweenGroup::EventRemover, "EventRemover", nullptr) {
  type.Field("tween", &TweenGroup::EventRemover::tween);
  type.Field("events", &TweenGroup::EventRemover::events);
  // Must match the string that TweenGroup::Play puts in its callback, or the finish message would
  // not find the method.
  type.Method("RemoveEvents", &TweenGroup::EventRemover::RemoveEvents);
}

ENGINE_COMPONENT(TweenGroupMono) {
  type.Field("group", &TweenGroupMono::group);
  // This is the plain Play, which adds no finish callbacks.
  type.Method("Play", &TweenGroupMono::Play);
}

// `_currentTween` is not listed, so a sequence begins from its initial -1 and the first PlayNext
// lands on index 0.
ENGINE_COMPONENT(TweenSequence) {
  type.Field("tweens", &TweenSequence::tweens);
  type.Field("playOnCreation", &TweenSequence::playOnCreation);
  type.Field("loop", &TweenSequence::loop);
  // Must match kPlayNext in the sequence's code, because each tween's finish calls the method by
  // this name.
  type.Method("PlayNext", &TweenSequence::PlayNext);
}
