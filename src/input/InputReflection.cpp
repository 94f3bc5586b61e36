// Scene-file names of the touch and collision components.
#include "engine/core/Reflection.h"
#include "src/input/ForwardCollision.h"
#include "src/input/ForwardTouch.h"
#include "src/input/Scroll.h"
#include "src/input/TouchTracker.h"

// Registered with no fields or methods, so only the type itself is made known by name.
ENGINE_COMPONENT(TouchTracker) {}

// Only the message handlers are registered. The subscriber lists and the target are not, so they
// are filled from C++ code. Each string is separate from the C++ name, and renaming a method does
// not change the name it is registered under.
ENGINE_COMPONENT(ForwardTouch) {
  type.Method("OnHover", &ForwardTouch::OnHover);
  type.Method("OnPress", &ForwardTouch::OnPress);
  type.Method("OnSelect", &ForwardTouch::OnSelect);
  type.Method("OnClick", &ForwardTouch::OnClick);
  type.Method("OnDoubleClick", &ForwardTouch::OnDoubleClick);
  type.Method("OnDragStart", &ForwardTouch::OnDragStart);
  type.Method("OnDrag", &ForwardTouch::OnDrag);
  type.Method("OnDragOver", &ForwardTouch::OnDragOver);
  type.Method("OnDragOut", &ForwardTouch::OnDragOut);
  type.Method("OnDragEnd", &ForwardTouch::OnDragEnd);
}

// Follows the same pattern as ForwardTouch: handlers only, with subscribers attached in code.
ENGINE_COMPONENT(ForwardCollision) {
  type.Method("OnCollisionEnter", &ForwardCollision::OnCollisionEnter);
  type.Method("OnCollisionStay", &ForwardCollision::OnCollisionStay);
  type.Method("OnCollisionExit", &ForwardCollision::OnCollisionExit);
  type.Method("OnTriggerEnter", &ForwardCollision::OnTriggerEnter);
  type.Method("OnTriggerStay", &ForwardCollision::OnTriggerStay);
  type.Method("OnTriggerExit", &ForwardCollision::OnTriggerExit);
}

// The reverse case: three values to set and no methods, since Scroll does its work in Update.
ENGINE_COMPONENT(Scroll) {
  type.Field("pos", &Scroll::pos);
  type.Field("gap", &Scroll::gap);
  type.Field("wpos", &Scroll::wpos);
}
