#pragma once
// Touches to UI: each frame, every finger is hit-tested against the canvases (topmost raycast
// target under it that is active, inside no group that lets touches through, first), and the object
// found gets the by-name touch messages:
//   "OnHover"(bool)  "OnPress"(bool)  "OnSelect"(bool)  "OnClick"()  "OnDoubleClick"()
//   "OnDragStart"()  "OnDrag"(Vector2 delta)  "OnDragOver"(GameObject* dragged)
//   "OnDragOut"(GameObject* dragged)  "OnDragEnd"()
// while widgets (PointerHandler) at or above it get the matching calls. With no UI under the finger,
// cameras cast a ray through it into the world, when a world ray caster is registered (physics).
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Ray.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;
class Canvas;

/// Finds the nearest world object with a collider along a ray; the physics library registers one.
using WorldRaycaster = std::function<GameObject*(World& world, const Ray& ray, float maxDistance)>;
/// Installs the process's world ray caster (last one wins; an empty function removes it).
void SetWorldRaycaster(WorldRaycaster raycaster);

/// The result of a hit test: the object under the point and whether it takes touches.
struct UIHit {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;  // null for world objects
  bool interactable = true;
};

/// The world's UI event system (a service, made on first use by canvases).
class EventSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  /// The topmost raycast target under a screen point (pixels, bottom-left origin), UI first, then
  /// the world through the cameras.
  [[nodiscard]] UIHit RaycastAll(Vector2 screenPoint) const;
  /// Only the canvases.
  [[nodiscard]] UIHit RaycastUI(Vector2 screenPoint) const;
  /// Only the world (cameras, then the registered ray caster).
  [[nodiscard]] GameObject* RaycastWorld(Vector2 screenPoint) const;

  /// The object last pressed and not pressed elsewhere since (it got "OnSelect"(true)).
  [[nodiscard]] GameObject* selected() const { return selected_.Get(); }
  void SetSelected(GameObject* object);
  /// Pixels a finger must move before a press becomes a drag.
  float dragThreshold = 8;

  /// Processes this frame's touches (the BeforeUpdate system).
  void ProcessTouches();

 private:
  struct Pointer {
    bool down = false;  // between the finger's touch and its lift
    Ref<GameObject> pressed;
    Ref<GameObject> over;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
  };
  void Began(int finger, const Touch& touch);
  void Moved(int finger, const Touch& touch);
  void Ended(int finger, const Touch& touch, bool canceled);
  void Hover();

  World& world_;
  int system_ = 0;
  std::map<int, Pointer> pointers_;
  // Scratch of every frame and every raycast, kept so that they reuse their storage.
  std::vector<Touch> touches_;
  mutable std::vector<Canvas*> raycastCanvases_;
  Ref<GameObject> selected_;
  Ref<GameObject> hovered_;
};

/// The nearest widget at or above `object` (the one that takes its touches), or null.
[[nodiscard]] PointerHandler* FindPointerHandler(GameObject* object);

}  // namespace engine
