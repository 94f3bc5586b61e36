/*
 * Moves two bend modifiers and the object itself along x from one scroll position, every frame.
 */
#include "src/input/Scroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Scroll::Update() {
  // Looked up once, then kept; the search repeats only while none is found.
  if (bends_.empty())
    for (engine::BendModifier* b : gameObject().GetComponents<engine::BendModifier>()) bends_.emplace_back(b);
  if (bends_.size() < 2 || !bends_[0] || !bends_[1]) {
    if (!warned_) engine::Log::Warning("Scroll on " + gameObject().Path() + " needs two bend modifiers on its object");
    warned_ = true;
    return;
  }
  // Order matters: with pos 10 and gap 2, the second modifier goes to 8 and the first to 12.
  bends_[1]->gizmoPosition.x = pos - gap;
  bends_[0]->gizmoPosition.x = pos + gap;
  engine::Vector3 position = transform().position();
  position.x = wpos.x + pos;
  transform().SetPosition(position);
}
