/*
 * Passes UI touch messages on to subscribers through the Forward template, and holds the collider
 * check that ForwardCollision shares.
 */
#include "src/input/ForwardTouch.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

bool RequireCollider(engine::Component& component) {
  if (component.gameObject().GetComponent<engine::Collider>()) return true;
  engine::Log::Warning("No collider attached to " + component.gameObject().name + ". Cannot forward touches.");
  // Switching the component off is enough to stop forwarding, because Forward tests enabled()
  // before it invokes.
  component.SetEnabled(false);
  return false;
}

void ForwardTouch::Awake() {
  RequireCollider(*this);
  // Replaces any target set before Awake.
  target_ = &gameObject();
}

// Forward adds the target as the last argument: click subscribers get the target alone, drag
// subscribers the delta and then the target.
void ForwardTouch::OnHover(bool isOver) { Forward(Hovered, isOver); }
void ForwardTouch::OnPress(bool isDown) { Forward(Pressed, isDown); }
void ForwardTouch::OnSelect(bool selected) { Forward(Selected, selected); }
void ForwardTouch::OnClick() { Forward(Clicked); }
void ForwardTouch::OnDoubleClick() { Forward(DoubleClicked); }
void ForwardTouch::OnDragStart() { Forward(DragStarted); }
void ForwardTouch::OnDrag(engine::Vector2 delta) { Forward(Dragged, delta); }
void ForwardTouch::OnDragOver(engine::GameObject* dragged) { Forward(DraggedOver, dragged); }
void ForwardTouch::OnDragOut(engine::GameObject* dragged) { Forward(DraggedOut, dragged); }
void ForwardTouch::OnDragEnd() { Forward(DragEnded); }
