/*
 * Implements the component side of enabling, routines and messages by passing the work on to the
 * owning object and its world. The world is reached through owner_, so these calls need the
 * component to be attached to an object first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform; }

World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake or on an inactive object only the flag changes, with no hooks run; one being
  // destroyed is not activated again.
  if (destroying_ || !awoken_ || !owner_->ActiveInHierarchy()) return;
  if (on) world().ActivateComponent(*this);
  else world().DeactivateComponent(*this);
}

// Reads the flags and the hierarchy afresh, so it does not depend on OnEnable having run.
bool Component::isActiveAndEnabled() const { return enabled_ && !destroying_ && owner_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return world().routines_.Start(*this, {}, std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
  return world().routines_.Start(*this, name, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { world().routines_.Stop(handle); }

void Component::StopRoutine(std::string_view name) { world().routines_.StopOwned(*this, name, false); }

void Component::StopAllRoutines() { world().routines_.StopOwned(*this, {}, true); }

void Component::SendMessage(std::string_view method, const MessageArg& argument) const {
  owner_->SendMessage(method, argument);
}

const TypeInfo& Component::Type() const { return *type_; }

}  // namespace engine
