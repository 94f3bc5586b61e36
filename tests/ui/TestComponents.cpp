/*
 * Ties message names to TouchRecorder's handlers and registers the type during static
 * initialisation, before the tests run, so that messages sent by name can reach it.
 */
#include "UITestSupport.h"

namespace engine::testing {

ENGINE_COMPONENT(TouchRecorder) {
  type.Method("OnHover", &TouchRecorder::OnHover);
  type.Method("OnPress", &TouchRecorder::OnPress);
  type.Method("OnSelect", &TouchRecorder::OnSelect);
  type.Method("OnClick", &TouchRecorder::OnClick);
  type.Method("OnDoubleClick", &TouchRecorder::OnDoubleClick);
  type.Method("OnDragStart", &TouchRecorder::OnDragStart);
  type.Method("OnDrag", &TouchRecorder::OnDrag);
  type.Method("OnDragOver", &TouchRecorder::OnDragOver);
  type.Method("OnDragOut", &TouchRecorder::OnDragOut);
  type.Method("OnDragEnd", &TouchRecorder::OnDragEnd);
}
// The comma expression drops Register's result and yields true, which gives the call a variable to
// initialise.
[[maybe_unused]] const bool touchRecorderRegistered = (engine::Register<TouchRecorder>(), true);

}  // namespace engine::testing
