#pragma once
// The routine scheduler: a world's routines, their slots and handles, and which of them resume when.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs `routine` at once up to its first wait; its handle stays void when it ends there.
  RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
  void Stop(RoutineHandle handle);
  /// Stops `owner`'s routines called `name`, or all of them.
  void StopOwned(const Component& owner, std::string_view name, bool all);
  /// Resumes, in start-slot order, the routines whose waits `clock` now satisfies: after a physics
  /// step only those waiting for one, else the others.
  void Resume(const Clock& clock, bool physicsStep);
  /// Ends every routine that is not running right now (a world's teardown).
  void EndAll();

  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] int Count() const { return liveRoutines_; }

 private:
  struct RoutineSlot {
    RoutineState state;
    Routine routine;
    Component* owner = nullptr;
    std::string name;
    std::uint32_t generation = 0;
    std::uint64_t serial = 0;  // bumped at each new wait: queue entries of older ones are void
    bool alive = false;
    bool executing = false;
    bool polled = false;       // its wait is checked every frame (in polledRoutines_)
  };
  /// A routine waiting until a clock reading, in a queue ordered by that reading.
  struct TimedWait {
    double until;
    std::uint32_t index;
    std::uint64_t serial;
  };

  void ResumeOne(std::uint32_t index);
  void Schedule(std::uint32_t index);
  void Requeue(std::uint32_t index);
  void TakeDue(std::vector<TimedWait>& queue, double now);
  [[nodiscard]] bool WaitSatisfied(const WaitRequest& wait, const Clock& clock, bool physicsStep) const;
  void Free(std::uint32_t index);

  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  std::vector<std::uint32_t> freeRoutines_;
  // Waiting routines: those waiting on a clock in queues by due time (earliest first), the rest
  // (frames, physics steps, conditions, other routines) checked every frame.
  std::vector<TimedWait> scaledWaits_;
  std::vector<TimedWait> realWaits_;
  std::vector<std::uint32_t> polledRoutines_;
  std::vector<std::uint32_t> dueRoutines_;  // this pass's candidates, kept for its storage
  int liveRoutines_ = 0;
};

}  // namespace engine
