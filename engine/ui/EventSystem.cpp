/*
 * Turns each frame's touches and the mouse position into named messages on objects and calls on
 * widgets. ProcessTouches hands each touch by phase to Began, Moved or Ended, which share one
 * Pointer per finger; Hover follows once the touches are done. Hit tests ask the canvases first
 * and the world's cameras only when no graphic is hit. Messages go to the exact object hit, widget
 * calls to the nearest PointerHandler at or above it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

WorldRaycaster& Raycaster() {
  static WorldRaycaster raycaster;
  return raycaster;
}

void Send(GameObject* object, std::string_view message, const MessageArg& argument = {}) {
  if (object && !object->IsBeingDestroyed()) object->SendMessage(message, argument);
}

}  // namespace

void SetWorldRaycaster(WorldRaycaster raycaster) { Raycaster() = std::move(raycaster); }

// The walk stops at the first handler even if it refuses touches, so a disabled widget is not
// bypassed for one further up; callers test AcceptsPointer where it matters.
PointerHandler* FindPointerHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform : nullptr; t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* handler = CachedCast<PointerHandler>(component.get())) return handler;
  return nullptr;
}

EventSystem::EventSystem(World& world) : world_(world) {
  (void)world_.Service<Input>();
  system_ = world_.AddSystem(FramePhase::BeforeUpdate, [this] { ProcessTouches(); });
}

// The system's lambda captured `this`, so it must not outlive this object.
EventSystem::~EventSystem() { world_.RemoveSystem(system_); }

UIHit EventSystem::RaycastUI(Vector2 screenPoint) const {
  UIHit hit;
  UISystem* ui = world_.FindService<UISystem>();
  if (!ui) return hit;
  // Later graphics draw on top, so the last one under the point wins.
  ui->CollectRootCanvases(raycastCanvases_);
  for (Canvas* canvas : raycastCanvases_) {
    const Vector2 point = canvas->ScreenToCanvas(screenPoint);
    // A graphic that is not interactable still replaces the hit, so a locked panel shields the
    // button beneath it: Began then gets an object with interactable false and presses nothing.
    ui->Walk(*canvas, [&](const VisitedGraphic& v) {
      if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
      if (!v.graphic->HitTest(v.placement, point)) return;
      hit = {&v.graphic->gameObject(), v.graphic, v.interactable};
    });
  }
  return hit;
}

GameObject* EventSystem::RaycastWorld(Vector2 screenPoint) const {
  const WorldRaycaster& raycaster = Raycaster();
  if (!raycaster) return nullptr;
  const auto cameras = Camera::AllByDepth();
  // Runs from the back of the depth order; a camera whose ray hits nothing lets the next one try.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const Camera& camera = **it;
    if (!camera.pixelRect().Contains(screenPoint)) continue;
    if (GameObject* hit = raycaster(world_, camera.ScreenPointToRay(screenPoint), camera.farClipPlane - camera.nearClipPlane))
      return hit;
  }
  return nullptr;
}

UIHit EventSystem::RaycastAll(Vector2 screenPoint) const {
  UIHit hit = RaycastUI(screenPoint);
  if (hit.object) return hit;
  return {RaycastWorld(screenPoint), nullptr, true};
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* previous = selected_.Get();
  if (previous == object) return;
  // Stored before either message, so a handler that reads selected() already sees the new object.
  selected_.Reset(object);
  Send(previous, "OnSelect", false);
  Send(object, "OnSelect", true);
}

void EventSystem::ProcessTouches() {
  const Input& input = world_.Service<Input>();
  touches_.assign(input.touches().begin(), input.touches().end());  // handlers may inject more
  for (const Touch& touch : touches_) {
    switch (touch.phase) {
      case TouchPhase::Began: Began(touch.fingerId, touch); break;
      case TouchPhase::Moved: Moved(touch.fingerId, touch); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended: Ended(touch.fingerId, touch, false); break;
      case TouchPhase::Canceled: Ended(touch.fingerId, touch, true); break;
    }
  }
  Hover();
}

void EventSystem::Began(int finger, const Touch& touch) {
  const UIHit hit = RaycastAll(touch.position);
  GameObject* target = hit.interactable ? hit.object : nullptr;
  Pointer& p = pointers_[finger];
  p = {};
  p.down = true;
  p.pressed.Reset(target);
  p.pressPosition = p.lastPosition = touch.position;
  // A null target clears the selection, so a touch on nothing, or on a locked graphic, deselects.
  SetSelected(target);
  if (!target) return;
  Send(target, "OnPress", true);
  if (PointerHandler* handler = FindPointerHandler(target); handler && handler->AcceptsPointer())
    handler->OnPointerDown({finger, touch.position, {}, target, touch.tapCount});
}

void EventSystem::Moved(int finger, const Touch& touch) {
  auto it = pointers_.find(finger);
  if (it == pointers_.end() || !it->second.down) return;
  Pointer& p = it->second;
  GameObject* pressed = p.pressed.Get();
  const Vector2 delta = touch.position - p.lastPosition;
  p.lastPosition = touch.position;
  if (!pressed) return;
  // Distance counts from the press point, not per event: at the default 8, three moves of 3 pixels
  // in a line give 3, 6, 9 and the drag starts on the third, whose OnDrag carries only its own 3.
  if (!p.dragging && (touch.position - p.pressPosition).Magnitude() >= dragThreshold) {
    p.dragging = true;
    Send(pressed, "OnDragStart");
  }
  if (!p.dragging) return;
  Send(pressed, "OnDrag", delta);
  if (PointerHandler* handler = FindPointerHandler(pressed); handler && handler->AcceptsPointer())
    handler->OnPointerDrag({finger, touch.position, delta, pressed, touch.tapCount});
  GameObject* over = RaycastAll(touch.position).object;
  if (over == pressed) over = nullptr;  // what the drag passes over, not the dragged object itself
  if (over != p.over.Get()) {
    Send(p.over.Get(), "OnDragOut", pressed);
    Send(over, "OnDragOver", pressed);
    p.over.Reset(over);
  }
}

void EventSystem::Ended(int finger, const Touch& touch, bool canceled) {
  auto it = pointers_.find(finger);
  if (it == pointers_.end() || !it->second.down) return;
  // Copied out and reset before any message, so handlers run with the finger already up; a
  // cancelled touch still gets the release and drag-end calls but no click.
  const Pointer p = it->second;
  it->second = {};  // kept for the finger's next touch rather than erased and made again
  GameObject* pressed = p.pressed.Get();
  if (!pressed) return;
  const PointerEvent event{finger, touch.position, touch.position - p.lastPosition, pressed, touch.tapCount};
  Send(pressed, "OnPress", false);
  // No AcceptsPointer test here: a widget disabled while held still learns of the release.
  if (PointerHandler* handler = FindPointerHandler(pressed)) handler->OnPointerUp(event);
  if (p.dragging) Send(pressed, "OnDragEnd");
  if (canceled || RaycastAll(touch.position).object != pressed) return;
  // Widgets click when the finger lifts over them; the touch message only after a tap, not a drag.
  if (PointerHandler* handler = FindPointerHandler(pressed); handler && handler->AcceptsPointer())
    handler->OnPointerClick(event);
  if (p.dragging) return;
  Send(pressed, "OnClick");
  if (touch.tapCount == 2) Send(pressed, "OnDoubleClick");
}

void EventSystem::Hover() {
  const Input& input = world_.Service<Input>();
  // While button 0 is held the hovered object stays as it was; hover catches up after the release.
  if (!input.mouseHovered() || input.GetMouseButton(0)) return;
  GameObject* over = RaycastAll(input.mousePosition()).object;
  if (over == hovered_.Get()) return;
  Send(hovered_.Get(), "OnHover", false);
  Send(over, "OnHover", true);
  hovered_.Reset(over);
}

}  // namespace engine
