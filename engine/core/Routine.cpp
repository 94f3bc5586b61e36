/*
 * Runs coroutines from wait to wait. Begin binds a routine to a state and starts it, each
 * suspension stores its wait and frame there, and Resume continues from that frame, so Begin comes
 * first. Step does both with a state of its own.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
    ownState_ = std::move(other.ownState_);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Begin(RoutineState& state) {
  state.wait = {};
  state.leaf = handle_;
  // Must be set before resuming: a wait inside the body is recorded through this pointer.
  handle_.promise().state = &state;
  handle_.resume();
}

void Routine::Resume(RoutineState& state) {
  auto leaf = state.leaf;
  state.wait = {};
  leaf.resume();
}

std::optional<WaitRequest> Routine::Step() {
  if (Done()) return std::nullopt;
  if (!ownState_) {
    ownState_ = std::make_unique<RoutineState>();
    Begin(*ownState_);
  } else {
    Resume(*ownState_);
  }
  if (handle_.done()) {
    // Thrown by the call that ends the routine; later calls see Done and return nothing.
    if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    return std::nullopt;
  }
  return ownState_->wait;
}

namespace {
WaitRequest Started(WaitKind kind) {
  const Clock& clock = Time();
  WaitRequest request;
  request.kind = kind;
  request.sinceFrame = clock.frameCount;
  request.sinceStep = clock.physicsStepCount;
  return request;
}
}  // namespace

WaitRequest WaitForSeconds(float seconds) {
  WaitRequest request = Started(WaitKind::ScaledTime);
  // At time 10, waiting 0.5 seconds gives an until of 10.5.
  request.until = Time().time + static_cast<double>(seconds);
  return request;
}

WaitRequest WaitForRealSeconds(float seconds) {
  WaitRequest request = Started(WaitKind::RealTime);
  request.until = Time().unscaledTime + static_cast<double>(seconds);
  return request;
}

WaitRequest NextFrame() { return Started(WaitKind::Frame); }

WaitRequest NextPhysicsStep() { return Started(WaitKind::PhysicsStep); }

WaitRequest WaitForRoutine(RoutineHandle handle) {
  WaitRequest request = Started(WaitKind::Routine);
  request.routine = handle;
  // Kind None makes await_ready true, so the awaiting routine carries on without suspending.
  if (!World::Current().IsRoutineRunning(handle)) request.kind = WaitKind::None;
  return request;
}

}  // namespace engine
