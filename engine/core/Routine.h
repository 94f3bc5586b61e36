#pragma once
// Routines: C++20 coroutines that run across frames on a component, waiting on game time, real time,
// frames, physics steps, conditions or other routines.
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds(0.5f);   // scaled game time: stands still at timeScale 0
//     co_await engine::WaitForRealSeconds(1);  // wall-clock time: runs while paused
//     co_await engine::NextFrame();
//     co_await Fade();                         // a nested routine, run to its end
//   }
//   handle = StartRoutine(Blink());            // runs at once up to its first wait
//
// A wait is never satisfied in the frame it began, so every wait lasts at least one frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/SizePools.h"

namespace engine {

/// Names a routine started on a component; stays valid (and reads as not running) after it ends.
struct RoutineHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  [[nodiscard]] bool IsSet() const { return generation != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : std::uint8_t { None, Frame, ScaledTime, RealTime, PhysicsStep, Condition, Routine };

/// What a suspended routine waits for. Plain data: it can be copied and awaited again elsewhere,
/// which is how a task forwards the waits of the routine it drives.
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double until = 0;              // ScaledTime / RealTime: the clock value to reach
  std::uint64_t sinceFrame = 0;  // the frame the wait began in
  std::uint64_t sinceStep = 0;   // PhysicsStep: the physics step count when the wait began
  bool (*condition)(const void*) = nullptr;  // Condition
  const void* conditionContext = nullptr;
  RoutineHandle routine;  // Routine

  [[nodiscard]] bool await_ready() const noexcept { return kind == WaitKind::None; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const noexcept {
    waiting.promise().Suspend(*this, waiting);
  }
  void await_resume() const noexcept {}
};

/// Where a chain of nested routines records its current wait and innermost suspended frame.
struct RoutineState {
  WaitRequest wait;
  std::coroutine_handle<> leaf;

  static void* operator new(std::size_t size) { return TakePooled(size); }
  static void operator delete(void* place, std::size_t size) noexcept { GivePooled(place, size); }
};

/// A coroutine that runs across frames. Move-only; owns its frame until started on a component
/// (the scheduler then owns it) or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        auto next = self.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    void Suspend(const WaitRequest& request, std::coroutine_handle<> self) {
      state->wait = request;
      state->leaf = self;
    }

    // Frames come from the pools by size: a routine started every few frames takes no heap.
    static void* operator new(std::size_t size) { return TakePooled(size); }
    static void operator delete(void* place, std::size_t size) noexcept { GivePooled(place, size); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})), ownState_(std::move(other.ownState_)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
  [[nodiscard]] bool Done() const { return !handle_ || handle_.done(); }

  /// Runs the routine up to its next wait and returns that wait, or nothing once the routine has
  /// ended. For code that drives a routine itself instead of handing it to the scheduler.
  std::optional<WaitRequest> Step();

  /// Hands the routine to `state` and runs it up to its first wait (used by the scheduler).
  void Begin(RoutineState& state);
  /// Resumes the innermost suspended frame of a routine bound to `state`.
  static void Resume(RoutineState& state);
  /// The exception that ended the routine, if one did.
  [[nodiscard]] std::exception_ptr Failure() const { return handle_ ? handle_.promise().exception : nullptr; }

  struct NestedAwaiter {
    std::coroutine_handle<promise_type> child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
      child.promise().state = parent.promise().state;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
    }
  };
  /// Awaiting a routine runs it inside the awaiting one, to its end.
  NestedAwaiter operator co_await() & noexcept { return {handle_}; }
  NestedAwaiter operator co_await() && noexcept { return {handle_}; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
  std::unique_ptr<RoutineState> ownState_;
};

/// Waits `seconds` of scaled game time.
[[nodiscard]] WaitRequest WaitForSeconds(float seconds);
/// Waits `seconds` of real time; runs while the game is paused.
[[nodiscard]] WaitRequest WaitForRealSeconds(float seconds);
/// Waits until the next frame.
[[nodiscard]] WaitRequest NextFrame();
/// Waits until after the next physics step.
[[nodiscard]] WaitRequest NextPhysicsStep();
/// Waits until the routine behind `handle` has ended (at once if it is not running).
[[nodiscard]] WaitRequest WaitForRoutine(RoutineHandle handle);

/// Waits until `predicate()` is true, tested once per frame from the next frame on.
template <class Predicate>
class WaitUntil {
 public:
  explicit WaitUntil(Predicate predicate) : predicate_(std::move(predicate)) {}
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) noexcept {
    WaitRequest request = NextFrame();
    request.kind = WaitKind::Condition;
    request.condition = [](const void* p) { return static_cast<bool>((*static_cast<const Predicate*>(p))()); };
    request.conditionContext = &predicate_;
    waiting.promise().Suspend(request, waiting);
  }
  void await_resume() const noexcept {}

 private:
  Predicate predicate_;
};

}  // namespace engine
