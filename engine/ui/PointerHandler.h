#pragma once
// The widget side of touches: widgets (buttons, sliders, fields) implement this interface; the
// event system calls the nearest implementation at or above the touched object.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
  int fingerId = 0;
  Vector2 screenPosition;  // pixels, bottom-left origin
  Vector2 delta;           // pixels since the previous event
  GameObject* pressed = nullptr;  // the object the finger went down on
  int tapCount = 1;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  /// Whether this widget takes touches now (its own interactable flag and enabled state).
  [[nodiscard]] virtual bool AcceptsPointer() const { return true; }
};

}  // namespace engine
