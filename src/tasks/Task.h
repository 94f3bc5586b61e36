#pragma once
// Tasks: routines run by a hidden manager so that code which is not a component can start, pause,
// resume and stop them and learn when they finish.
#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/tasks/FinishedEvent.h"

/// A routine run as a task. Copies share the same task. `Family` selects the pair of managers, so
/// the game's tasks and the account layer's are run apart by one implementation.
template <class Family>
class BasicTask {
 public:
  using Action = std::function<void()>;
  class TaskManager;

  /// Runs `routine` on the ordinary manager (or, with `ignoreSceneChange`, the one that outlives
  /// scene loads); starts at once unless `autoStart` is false.
  explicit BasicTask(engine::Routine routine, bool ignoreSceneChange = false, bool autoStart = true)
      : BasicTask(std::move(routine), FinishedHandler(), ignoreSceneChange, autoStart) {}
  /// The same, telling `onFinish(manual)` when the routine ends.
  template <std::invocable<bool> Handler>
  BasicTask(engine::Routine routine, Handler&& onFinish, bool ignoreSceneChange = false, bool autoStart = true) {
    Init(std::move(routine), FinishedHandler(std::forward<Handler>(onFinish)), ignoreSceneChange, autoStart);
  }
  /// The same, calling `onFinish()` when the routine ends.
  template <class Handler>
    requires(std::invocable<Handler> && !std::invocable<Handler, bool>)
  BasicTask(engine::Routine routine, Handler&& onFinish, bool ignoreSceneChange = false, bool autoStart = true) {
    Action action(std::forward<Handler>(onFinish));
    Init(std::move(routine), action ? FinishedHandler([action](bool) { action(); }) : FinishedHandler(),
         ignoreSceneChange, autoStart);
  }

  /// Told when the routine ends; `manual` is true when it ended by Stop().
  FinishedEvent Finished;

  [[nodiscard]] bool Running() const;
  [[nodiscard]] bool Paused() const;
  /// Starts the routine from the next frame on; ignored (with a warning) while it runs.
  void Start();
  /// Abandons the routine once its current wait is over, then tells Finished(true).
  void Stop();
  void Pause();
  void Unpause();

  /// Runs `action` once after `delay` seconds of scaled frame time (of real time with `realTime`,
  /// of physics steps with `fixedTime`); never in the frame of the call.
  static BasicTask DeferredCall(float delay, bool realTime, bool fixedTime, Action action);
  static BasicTask DeferredCall(float delay, bool realTime, Action action) {
    return DeferredCall(delay, realTime, false, std::move(action));
  }
  static BasicTask DeferredCall(float delay, Action action) { return DeferredCall(delay, false, false, std::move(action)); }

 private:
  void Init(engine::Routine routine, FinishedHandler onFinish, bool ignoreSceneChange, bool autoStart);

  std::shared_ptr<typename TaskManager::TaskState> _task;
};

/// The hidden component that runs tasks: one on "TaskManager", destroyed with its scene, and one on
/// "ImmortalTaskManager", kept through scene loads. Made on first use.
template <class Family>
class BasicTask<Family>::TaskManager final : public engine::Component {
 public:
  class TaskState;

  /// A new, not yet started task state for `routine` on the matching manager, telling `finished`.
  static std::shared_ptr<TaskState> CreateTask(engine::Routine routine, bool ignoreSceneChange, FinishedEvent finished);

 private:
  /// The manager of this kind in the current world, made when there is none.
  static TaskManager& Get(bool ignoreSceneChange);

  static engine::Ref<TaskManager> _singleton;
  static engine::Ref<TaskManager> _immortalSingleton;
};

/// The scheduler's record of one task's routine.
template <class Family>
class BasicTask<Family>::TaskManager::TaskState final : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState(engine::Routine routine, bool ignoreSceneChange, FinishedEvent finished)
      : Finished(std::move(finished)), _routine(std::move(routine)), _ignoreSceneChange(ignoreSceneChange) {}

  /// Told once when the routine ends: the task's own event, shared with every copy of the task.
  FinishedEvent Finished;

  [[nodiscard]] bool Running() const { return _running; }
  [[nodiscard]] bool Paused() const { return _paused; }
  void Start();
  void Stop() {
    _stopped = true;
    _running = false;
  }
  void Pause() { _paused = true; }
  void Unpause() { _paused = false; }

 private:
  friend class BasicTask;
  static engine::Routine Wrapper(std::shared_ptr<TaskState> self, int generation);

  engine::Routine _routine;
  bool _running = false;
  bool _paused = false;
  bool _stopped = false;
  bool _ignoreSceneChange;
  int _generation = 0;  // counts Start() calls, so a wrapper knows when it has been replaced
};

struct GameTaskFamily {};
/// The game's tasks.
using Task = BasicTask<GameTaskFamily>;
extern template class BasicTask<GameTaskFamily>;
ENGINE_REFLECTED(Task::TaskManager);

namespace Quorvell::Venmark {
struct TaskFamily {};
/// The account layer's tasks, run by their own pair of managers.
using Task = ::BasicTask<TaskFamily>;
}  // namespace Quorvell::Venmark
extern template class BasicTask<Quorvell::Venmark::TaskFamily>;
ENGINE_REFLECTED(Quorvell::Venmark::Task::TaskManager);
