#pragma once
// The world: every scene object and its lifecycle, the clock, and the frame loop that runs the
// update schedule, the routine scheduler, the phase systems and the asynchronous work in the order
// below. Its services are a ServiceSet.
//
// One frame (World::Step), in order:
//   1. the clock advances (scaled by timeScale, clamped by maximumDeltaTime)
//   2. asynchronous platform work is polled (downloads, template loads)
//   3. FrameStart systems run (input)
//   4. Start runs on components enabled since the last frame
//   5. physics steps, as many as the scaled time calls for: FixedUpdate on started components,
//      Physics systems (collision and trigger messages), then routines waiting for a physics step
//   6. BeforeUpdate systems (UI events)
//   7. Update on every started, enabled component of an active object
//   8. routines whose waits are satisfied resume
//   9. LateUpdate, then LateUpdate systems (animation), then Render systems
//  10. end of frame: objects and components destroyed during the frame go (OnDisable, OnDestroy),
//      then a requested scene load happens
// Objects created during a frame get Awake and OnEnable at once and Start at step 4 of the next.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncWork.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PhaseSystems.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/ServiceSet.h"
#include "engine/core/UpdateSchedule.h"

namespace engine {

/// The current world's clock.
[[nodiscard]] Clock& Time();

/// Destroys an object or a component at the end of the current frame.
void Destroy(Object& object);

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world that new objects, routines and clock reads belong to: the newest one alive, or the
  /// one being destroyed during its teardown. Throws std::logic_error when no world is alive.
  [[nodiscard]] static World& Current();
  [[nodiscard]] static bool HasCurrent();

  Clock clock;

  /// Makes a new active object, a root when `parent` is null.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Marks an object or component for destruction at the end of this frame.
  void Destroy(Object& object);
  /// Keeps a root object (and its subtree) through scene loads.
  void KeepAlive(GameObject& object);
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// The object at "/Root/Child/Leaf", or null. Inactive objects are found too.
  [[nodiscard]] GameObject* FindObject(std::string_view path) const;
  template <class T>
  [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : roots_)
      if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& root : roots_)
      for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    return found;
  }

  /// Runs one frame of `unscaledSeconds` real time.
  void Step(float unscaledSeconds);

  /// Replaces every root that is not kept alive with the scene file at `resourcePath`, at the end
  /// of this frame.
  void LoadScene(std::string resourcePath);
  [[nodiscard]] const std::string& activeScene() const { return activeScene_; }
  /// Called after each scene load with the scene's resource path.
  std::vector<std::function<void(const std::string&)>> sceneLoaded;

  [[nodiscard]] bool IsRoutineRunning(RoutineHandle handle) const { return routines_.IsRunning(handle); }
  /// The number of routines alive in this world.
  [[nodiscard]] int RoutineCount() const { return routines_.Count(); }

  /// While a loader builds a tree of objects their components wait; ActivateTree then brings the
  /// tree up (Awake and OnEnable, parents first) once every field and reference is in place.
  void BeginConstruction() { ++constructing_; }
  void EndConstruction() { --constructing_; }
  [[nodiscard]] bool IsConstructing() const { return constructing_ > 0; }
  void ActivateTree(GameObject& root);
  /// Removes, at once and without hooks, an object a loader built but never brought up.
  void DiscardUnbuilt(GameObject& object);

  void AddAsyncSource(AsyncSource& source) { asyncWork_.Add(source); }
  void RemoveAsyncSource(AsyncSource& source) { asyncWork_.Remove(source); }
  [[nodiscard]] bool HasPendingAsyncWork() const { return asyncWork_.Pending(); }
  /// Waits until outstanding asynchronous work is done, for at most `limit`.
  void WaitForAsyncWork(std::chrono::milliseconds limit) { asyncWork_.Wait(limit); }

  /// Runs `system` once per frame (or per physics step) in `phase`; returns an id for RemoveSystem.
  int AddSystem(FramePhase phase, std::function<void()> system) { return systems_.Add(phase, std::move(system)); }
  void RemoveSystem(int id) { systems_.Remove(id); }

  /// A per-world service, made on first use (with a World& constructor when it has one).
  template <class T>
  T& Service() {
    if (T* existing = FindService<T>()) return *existing;
    if constexpr (std::is_constructible_v<T, World&>)
      return ProvideService(std::make_unique<T>(*this));
    else
      return ProvideService(std::make_unique<T>());
  }
  template <class T>
  [[nodiscard]] T* FindService() const { return services_.Find<T>(); }
  template <class T>
  T& ProvideService(std::unique_ptr<T> service) { return services_.Provide(std::move(service)); }

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  // Lifecycle plumbing used by GameObject and Component.
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void OnHierarchyActiveChanged(GameObject& object, bool nowActive);
  void QueueStart(Component& component);

  void RunPhysicsSteps();
  void EndFrame();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void SwitchScene(const std::string& resourcePath);
  std::unique_ptr<GameObject> TakeRoot(GameObject& root);

  std::vector<std::unique_ptr<GameObject>> roots_;
  UpdateSchedule schedule_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Object>> destroyBatch_;  // the queue's other buffer, swapped with it at the frame end
  RoutineScheduler routines_;
  AsyncWork asyncWork_;
  PhaseSystems systems_;
  ServiceSet services_;
  int constructing_ = 0;
  std::string activeScene_;
  std::string pendingScene_;
  bool sceneLoadPending_ = false;
};

}  // namespace engine
