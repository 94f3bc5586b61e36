/*
 * Turns a target object into a screen point and injects touch 0 there, remembering the point and
 * whether the finger is down so that Up ends the touch where it last was. Down does not ask
 * Reaches, so callers that mind covered or locked targets must ask first.
 */
#include "src/autoplay/Finger.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UILayout.h"

namespace autoplay {

std::optional<engine::Vector2> Finger::CentreOf(const engine::GameObject& target) {
  const auto rect = engine::ScreenRectOf(target);
  if (!rect) return std::nullopt;
  return engine::Vector2{rect->x + rect->width / 2, rect->y + rect->height / 2};
}

bool Finger::Reaches(const engine::GameObject& target) {
  const auto centre = CentreOf(target);
  if (!centre) return false;
  const engine::UIHit hit = target.world().Service<engine::EventSystem>().RaycastUI(*centre);
  if (!hit.object || !hit.interactable) return false;
  // Compares pointer handlers, not objects: the hit may be a child of the target that passes its
  // touches up to the same handler.
  return engine::FindPointerHandler(hit.object) == engine::FindPointerHandler(const_cast<engine::GameObject*>(&target));
}

bool Finger::Down(const engine::GameObject& target) {
  const auto centre = CentreOf(target);
  if (!centre) return false;
  position_ = *centre;
  input_.InjectTouch(0, engine::TouchPhase::Began, position_);
  down_ = true;
  return true;
}

void Finger::DownAt(engine::Vector2 screen) {
  position_ = screen;
  input_.InjectTouch(0, down_ ? engine::TouchPhase::Moved : engine::TouchPhase::Began, position_);
  down_ = true;
}

void Finger::Up() {
  if (!down_) return;
  input_.InjectTouch(0, engine::TouchPhase::Ended, position_);
  down_ = false;
}

bool Finger::Tap(const engine::GameObject& target) {
  if (!Down(target)) return false;
  Up();
  return true;
}

}  // namespace autoplay
