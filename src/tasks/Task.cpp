#include "src/tasks/Task.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SizePools.h"
#include "engine/core/World.h"
#include "src/tasks/RoutineUtilities.h"

ENGINE_COMPONENT_NAMED(Task::TaskManager, "TaskManager", nullptr) {}
ENGINE_COMPONENT_NAMED(Quorvell::Venmark::Task::TaskManager, "Quorvell.Venmark.TaskManager", nullptr) {}

namespace {

// With both flags set, realTime wins. A scaled delay of 0 skips the wait, yet the action still
// runs a frame later because the wrapper yields before its first step.
engine::Routine DeferredCallRoutine(float delay, bool realTime, bool fixedTime, std::function<void()> action) {
  if (realTime) {
    co_await RoutineUtilities::WaitForRealSeconds(delay);
  } else if (fixedTime) {
    for (float elapsed = 0; elapsed < delay;) {
      elapsed += engine::Time().fixedDeltaTime;
      co_await engine::NextPhysicsStep();
    }
  } else if (delay > 0) {
    // For a delay of 0.05 and frames of 0.02 the sum goes 0.02, 0.04, 0.06: three waits, then the
    // action.
    float elapsed = 0;
    do {
      elapsed += engine::Time().deltaTime;
      co_await engine::NextFrame();
    } while (elapsed < delay);
  }
  if (action) action();
}

}  // namespace

// ---- Task -----------------------------------------------------------------------------------

template <class Family>
void BasicTask<Family>::Init(engine::Routine routine, FinishedHandler onFinish, bool ignoreSceneChange, bool autoStart) {
  if (onFinish) Finished.Subscribe(std::move(onFinish));
  // The state tells the task's own event (copies share its subscribers): the task may be copied
  // or dropped meanwhile.
  _task = TaskManager::CreateTask(std::move(routine), ignoreSceneChange, Finished);
  if (autoStart) Start();
}

template <class Family>
bool BasicTask<Family>::Running() const { return _task->Running(); }
template <class Family>
bool BasicTask<Family>::Paused() const { return _task->Paused(); }
template <class Family>
void BasicTask<Family>::Start() { _task->Start(); }
template <class Family>
void BasicTask<Family>::Stop() { _task->Stop(); }
template <class Family>
void BasicTask<Family>::Pause() { _task->Pause(); }
template <class Family>
void BasicTask<Family>::Unpause() { _task->Unpause(); }

template <class Family>
BasicTask<Family> BasicTask<Family>::DeferredCall(float delay, bool realTime, bool fixedTime, Action action) {
  return BasicTask(DeferredCallRoutine(delay, realTime, fixedTime, std::move(action)));
}

// ---- TaskManager ----------------------------------------------------------------------------

template <class Family>
engine::Ref<typename BasicTask<Family>::TaskManager> BasicTask<Family>::TaskManager::_singleton;
template <class Family>
engine::Ref<typename BasicTask<Family>::TaskManager> BasicTask<Family>::TaskManager::_immortalSingleton;

template <class Family>
auto BasicTask<Family>::TaskManager::CreateTask(engine::Routine routine, bool ignoreSceneChange, FinishedEvent finished)
    -> std::shared_ptr<TaskState> {
  Get(ignoreSceneChange);
  // From the pools: deferred calls are made in playing frames.
  return std::allocate_shared<TaskState>(engine::PoolAllocator<TaskState>(), std::move(routine), ignoreSceneChange,
                                         std::move(finished));
}

template <class Family>
auto BasicTask<Family>::TaskManager::Get(bool ignoreSceneChange) -> TaskManager& {
  engine::Ref<TaskManager>& slot = ignoreSceneChange ? _immortalSingleton : _singleton;
  engine::World& world = engine::World::Current();
  TaskManager* manager = slot.Get();
  // A manager goes with its scene (or its world); one being destroyed this frame no longer counts.
  if (manager && &manager->world() == &world && !manager->IsBeingDestroyed()) return *manager;
  engine::GameObject& host = world.CreateObject(ignoreSceneChange ? "ImmortalTaskManager" : "TaskManager");
  if (ignoreSceneChange) world.KeepAlive(host);
  manager = &host.AddComponent<TaskManager>();
  slot = manager;
  return *manager;
}

// ---- TaskState ------------------------------------------------------------------------------

template <class Family>
void BasicTask<Family>::TaskManager::TaskState::Start() {
  if (_running) {
    // A second wrapper would step the same routine twice a frame and report its end twice.
    engine::Log::Warning("Task already running; Start ignored");
    return;
  }
  _running = true;
  _stopped = false;
  // After Start, Stop, Start the count is 2; the first wrapper, still waiting with 1, wakes, sees
  // the mismatch and ends silently.
  ++_generation;
  // The wrapper shares ownership of the state, so the routine runs on even when every task copy is
  // dropped.
  Get(_ignoreSceneChange).StartRoutine(Wrapper(this->shared_from_this(), _generation));
}

template <class Family>
engine::Routine BasicTask<Family>::TaskManager::TaskState::Wrapper(std::shared_ptr<TaskState> self, int generation) {
  // A wrapper left behind by Stop() and a new Start() bows out; one that dies with its manager's
  // scene ends the task without telling Finished.
  const auto current = [&] { return self->_running && self->_generation == generation; };
  // Destroying a suspended coroutine still runs this destructor, so Running() turns false even
  // when the code after the loop is never reached. The generation test keeps an old wrapper from
  // clearing the flag of a newer run.
  struct NotRunningOnExit {
    TaskState& state;
    int generation;
    ~NotRunningOnExit() {
      if (state._generation == generation) state._running = false;
    }
  } guard{*self, generation};
  co_await engine::NextFrame();
  while (current()) {
    // Pausing holds back the next step only; a wait the routine has already begun runs on.
    if (self->_paused) {
      co_await engine::NextFrame();
      continue;
    }
    std::optional<engine::WaitRequest> wait;
    try {
      wait = self->_routine.Step();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("Task routine failed: ") + error.what());
    } catch (...) {
      engine::Log::Error("Task routine failed");
    }
    // A caught exception also leaves the wait empty, so a failed routine ends and is reported like
    // a finished one.
    if (!wait) break;
    co_await *wait;
  }
  if (self->_generation != generation) co_return;
  // Cleared before the subscribers are told, so that one of them may call Start() again.
  self->_running = false;
  if (self->Finished.HasSubscribers()) self->Finished.Invoke(self->_stopped);
}

// The template's members are defined only in this file, so a further family needs its own line
// here to link.
template class BasicTask<GameTaskFamily>;
template class BasicTask<Quorvell::Venmark::TaskFamily>;
