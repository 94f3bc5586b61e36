/*
 * Moves an eraser with the pointer and destroys what stays inside its trigger volume. Each Update
 * turns a touch or the arrow keys into a world point and a ray; whether the ray hits something
 * decides if the box collider is on and how deep the eraser sits. OnTriggerStay then removes the
 * touched object. Without a camera or a collider, Update never moves the eraser.
 */
#include "src/minigames/TouchCollider.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILayout.h"
#include "src/minigames/ActionSounds.h"
#include "src/minigames/ArrowKeyPointer.h"
#include "src/minigames/EraseMiniGame.h"

void TouchCollider::Start() {
  bc = gameObject().GetComponent<engine::BoxCollider>();
  // The collider starts disabled and is enabled only in Update, once the ray has hit something.
  if (!bc) engine::Log::Error("TouchCollider " + gameObject().Path() + " has no BoxCollider to erase with");
  else bc->SetEnabled(false);
  if (!cam) engine::Log::Error("TouchCollider " + gameObject().Path() + " has no camera");
  keys_ = gameObject().GetComponent<ArrowKeyPointer>();
  if (keys_ && cam) {
    const engine::Vector3 at = cam->WorldToScreenPoint(transform().position());
    keys_->Place({at.x, at.y});
  }
}

std::optional<engine::Vector2> TouchCollider::Pointer() {
  const engine::Input& input = world().Service<engine::Input>();
  // A touch outranks the keys, and its position is handed to the key pointer too, so that both
  // work from one place.
  if (input.touchCount() > 0) {
    const engine::Vector2 at = input.GetTouch(0).position;
    if (keys_) keys_->Place(at);
    return at;
  }
  if (keys_) return keys_->Move(engine::Time().deltaTime);
  return std::nullopt;
}

bool TouchCollider::InNoTouchArea(engine::Vector2 screen) const {
  return std::any_of(noTouchAreas.begin(), noTouchAreas.end(), [&](const engine::Ref<engine::Transform>& area) {
    if (!area) return false;
    const auto rect = engine::ScreenRectOf(area->gameObject());
    return rect && rect->Contains(screen);
  });
}

void TouchCollider::Update() {
  // The eraser is the minigame's input: it rests during the start delay and after the result.
  const auto* minigame = gameObject().GetComponentInParent<MiniGameBase>();
  if (minigame && !minigame->AcceptsInput()) return;
  const auto pointer = Pointer();
  if (!pointer || !cam || !bc) return;
  const engine::Ray ray = cam->ScreenPointToRay(*pointer);
  const engine::Vector3 point = cam->ScreenToWorldPoint({pointer->x, pointer->y, 0});
  if (InNoTouchArea(*pointer)) return;
  engine::Transform& t = transform();
  // Over empty space x and y still follow the pointer while the depth keeps its last value; only a
  // hit, further down, supplies a new depth.
  t.SetPosition({point.x, point.y, t.position().z});
  // The ray passes through the eraser itself, which sits under the finger: otherwise, once on, it
  // would only ever see itself and never turn off over empty space.
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), &gameObject())) {
    bc->SetEnabled(false);
    return;
  }
  bc->SetEnabled(true);
  t.SetPosition({point.x, point.y, hit.point.z});
}

void TouchCollider::OnTriggerStay(engine::Component* other) {
  if (!other) return;
  engine::GameObject& object = other->gameObject();
  if (sus) {
    PlayActionSound(*sus);
    auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    // The list entry goes before the object does, so the erase game keeps no reference to a
    // destroyed renderer. For an object without a renderer the comparison is with null, which
    // drops the empty entries instead.
    std::erase_if(sus->spriteRenderers, [&](const engine::Ref<engine::SpriteRenderer>& r) { return r.Get() == renderer; });
  }
  engine::Destroy(object);
}

ENGINE_COMPONENT(TouchCollider) {
  type.Field("cam", &TouchCollider::cam).Field("sus", &TouchCollider::sus).Field("noTouchAreas", &TouchCollider::noTouchAreas);
  type.Method("OnTriggerStay", &TouchCollider::OnTriggerStay);
}
