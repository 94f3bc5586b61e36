/*
 * Runs coroutines in reusable slots and decides on each pass which of them continue. Start runs a
 * routine to its first wait, and Schedule then files it either in a heap ordered by clock reading
 * or in the list polled on each pass. Resume gathers candidates from both, tests their waits and
 * hands the ready ones to ResumeOne, which files them again or frees them. A slot's generation
 * voids old handles, while its serial voids old heap entries, so neither heap has to be searched
 * when a routine stops.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string DescribeFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

/// Heap order for TimedWait queues: the earliest reading on top, then the lowest index.
struct DueLater {
  // The standard heap functions put the largest element in front, so "less" here means "due
  // later". Of entries due at 2.0, 1.5 and 1.5, the 1.5 with the lower index comes out first.
  template <class W>
  bool operator()(const W& a, const W& b) const { return a.until > b.until || (a.until == b.until && a.index > b.index); }
};

}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine) {
  if (!routine.Valid()) return {};
  if (owner.destroying_ || !owner.owner_->ActiveInHierarchy()) {
    Log::Error("Routine not started: " + owner.owner_->Path() + " is inactive or being destroyed");
    return {};
  }
  std::uint32_t index;
  if (freeRoutines_.empty()) {
    index = static_cast<std::uint32_t>(routines_.size());
    // Slots are held by pointer because a running routine may start another: routines_ can then
    // grow while Begin or ResumeOne still holds a reference to a slot.
    routines_.push_back(std::make_unique<RoutineSlot>());
  } else {
    index = freeRoutines_.back();
    freeRoutines_.pop_back();
  }
  RoutineSlot& slot = *routines_[index];
  slot.routine = std::move(routine);
  slot.owner = &owner;
  slot.name.assign(name);
  slot.alive = true;
  ++slot.generation;
  ++owner.routineCount_;
  ++liveRoutines_;
  const RoutineHandle handle{index, slot.generation};
  // While this is set, Stop and StopOwned only clear `alive`. The coroutine frame is still on the
  // call stack then, so freeing waits until Begin has returned.
  slot.executing = true;
  slot.routine.Begin(slot.state);
  slot.executing = false;
  if (slot.routine.Done() || !slot.alive) Free(index);
  else Schedule(index);
  return handle;
}

void RoutineScheduler::ResumeOne(std::uint32_t index) {
  RoutineSlot& slot = *routines_[index];
  slot.executing = true;
  Routine::Resume(slot.state);
  slot.executing = false;
  if (slot.routine.Done() || !slot.alive) Free(index);
  else Schedule(index);
}

void RoutineScheduler::Schedule(std::uint32_t index) {
  RoutineSlot& slot = *routines_[index];
  // Voids any heap entry left from an earlier wait; TakeDue drops it when its serial no longer
  // matches.
  ++slot.serial;
  const WaitKind kind = slot.state.wait.kind;
  if (kind == WaitKind::ScaledTime || kind == WaitKind::RealTime) {
    slot.polled = false;  // a stale entry in polledRoutines_ is dropped on the next pass
    Requeue(index);
  } else if (!slot.polled) {
    slot.polled = true;
    polledRoutines_.push_back(index);
  }
}

void RoutineScheduler::Requeue(std::uint32_t index) {
  const RoutineSlot& slot = *routines_[index];
  auto& queue = slot.state.wait.kind == WaitKind::ScaledTime ? scaledWaits_ : realWaits_;
  queue.push_back({slot.state.wait.until, index, slot.serial});
  std::push_heap(queue.begin(), queue.end(), DueLater{});
}

void RoutineScheduler::TakeDue(std::vector<TimedWait>& queue, double now) {
  while (!queue.empty() && queue.front().until <= now) {
    const TimedWait due = queue.front();
    std::pop_heap(queue.begin(), queue.end(), DueLater{});
    queue.pop_back();
    // An entry pushed with serial 4 is ignored once the slot has moved to 5, whether through a new
    // wait or through Free.
    if (routines_[due.index]->serial == due.serial) dueRoutines_.push_back(due.index);
  }
}

void RoutineScheduler::Free(std::uint32_t index) {
  RoutineSlot& slot = *routines_[index];
  // A null owner marks a slot that is already free, so a second call cannot put the index into
  // freeRoutines_ twice.
  if (slot.owner == nullptr) return;
  // A routine stopped halfway is not done, so only one that ran to its end or threw can have a
  // failure to log.
  if (slot.routine.Done()) {
    if (auto failure = slot.routine.Failure())
      Log::Error("Routine" + (slot.name.empty() ? std::string() : " '" + slot.name + "'") + " on " +
                 slot.owner->owner_->Path() + " failed: " + DescribeFailure(failure));
  }
  Component* owner = slot.owner;
  slot.owner = nullptr;
  slot.alive = false;
  slot.polled = false;
  ++slot.serial;
  slot.name.clear();
  --owner->routineCount_;
  --liveRoutines_;
  freeRoutines_.push_back(index);
  Routine finished = std::move(slot.routine);  // its frame goes last, when nothing points at the slot
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  RoutineSlot& slot = *routines_[handle.index];
  slot.alive = false;
  if (!slot.executing) Free(handle.index);
}

void RoutineScheduler::StopOwned(const Component& owner, std::string_view name, bool all) {
  for (std::uint32_t i = 0; i < routines_.size(); ++i) {
    RoutineSlot& slot = *routines_[i];
    if (slot.owner != &owner || !slot.alive || (!all && slot.name != name)) continue;
    slot.alive = false;
    if (!slot.executing) Free(i);
  }
}

void RoutineScheduler::EndAll() {
  for (std::uint32_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->alive && !routines_[i]->executing) Free(i);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle.IsSet() || handle.index >= routines_.size()) return false;
  const RoutineSlot& slot = *routines_[handle.index];
  // Slot 3 reused after its first routine has generation 2, so the old handle {3, 1} reads as not
  // running.
  return slot.alive && slot.generation == handle.generation;
}

bool RoutineScheduler::WaitSatisfied(const WaitRequest& wait, const Clock& clock, bool physicsStep) const {
  if (physicsStep) return wait.kind == WaitKind::PhysicsStep && clock.physicsStepCount > wait.sinceStep;
  // Keeps a zero-length wait from ending in the frame it began: with sinceFrame 10, the earliest
  // frame that can satisfy it is 11.
  const bool laterFrame = clock.frameCount > wait.sinceFrame;
  switch (wait.kind) {
    case WaitKind::None: return true;
    case WaitKind::Frame: return laterFrame;
    case WaitKind::ScaledTime: return laterFrame && clock.time >= wait.until;
    case WaitKind::RealTime: return laterFrame && clock.unscaledTime >= wait.until;
    case WaitKind::PhysicsStep: return false;
    case WaitKind::Condition: return laterFrame && wait.condition(wait.conditionContext);
    case WaitKind::Routine: return laterFrame && !IsRunning(wait.routine);
  }
  return false;
}

void RoutineScheduler::Resume(const Clock& clock, bool physicsStep) {
  // The candidates are the polled routines and the timed ones now due; they resume in index
  // order, each checked when its turn comes, as a scan of every routine would do.
  std::size_t kept = 0;
  // Drops entries whose slot was freed or went over to a timed wait since the last pass.
  for (const std::uint32_t index : polledRoutines_)
    if (routines_[index]->polled) polledRoutines_[kept++] = index;
  polledRoutines_.resize(kept);
  std::sort(polledRoutines_.begin(), polledRoutines_.end());
  // An index can be listed twice: a slot freed and reused between passes is pushed again while its
  // old entry is still there, and both now read as polled.
  polledRoutines_.erase(std::unique(polledRoutines_.begin(), polledRoutines_.end()), polledRoutines_.end());
  dueRoutines_.assign(polledRoutines_.begin(), polledRoutines_.end());
  // Timed waits cannot end in a physics pass, so their heaps are left alone until the frame pass.
  if (!physicsStep) {
    TakeDue(scaledWaits_, clock.time);
    TakeDue(realWaits_, clock.unscaledTime);
    std::sort(dueRoutines_.begin(), dueRoutines_.end());
    dueRoutines_.erase(std::unique(dueRoutines_.begin(), dueRoutines_.end()), dueRoutines_.end());
  }
  for (std::size_t k = 0; k < dueRoutines_.size(); ++k) {
    const std::uint32_t i = dueRoutines_[k];
    RoutineSlot& slot = *routines_[i];
    // A routine resumed earlier in this pass may have stopped this one. Its slot then has no
    // owner, so this test must come before the owner is read.
    if (!slot.alive) continue;
    if (!slot.executing && !slot.owner->destroying_ && WaitSatisfied(slot.state.wait, clock, physicsStep)) {
      ResumeOne(i);
    } else if (!slot.polled) {
      Requeue(i);  // due but not yet resumable (its wait began this frame): back into its queue, unchanged
    }
  }
}

}  // namespace engine
