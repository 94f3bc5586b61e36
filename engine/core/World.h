#pragma once
// The world: every scene object, the clock, and the frame loop that runs the update schedule, the
// routine scheduler and the phase systems in the order below.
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
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/UpdateSchedule.h"

namespace engine {

/// The current world's clock.
[[nodiscard]] Clock& Time();

/// Platform work that finishes outside the frame loop (an HTTP transfer, a background load).
class AsyncSource {
 public:
  virtual ~AsyncSource() = default;
  /// Called once at the start of every frame to collect finished work.
  virtual void Poll() = 0;
  /// Whether work is outstanding.
  [[nodiscard]] virtual bool Pending() const = 0;
  /// Whether outstanding work is still being done, rather than done and waiting for Poll.
  [[nodiscard]] virtual bool InProgress() const { return Pending(); }
  /// Blocks for at most `limit` or until some outstanding work makes progress.
  virtual void WaitForProgress(std::chrono::milliseconds limit) = 0;
};

enum class FramePhase { FrameStart, Physics, BeforeUpdate, LateUpdate, Render };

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

  void AddAsyncSource(AsyncSource& source);
  void RemoveAsyncSource(AsyncSource& source);
  [[nodiscard]] bool HasPendingAsyncWork() const;
  /// Waits until outstanding asynchronous work is done, for at most `limit`.
  void WaitForAsyncWork(std::chrono::milliseconds limit);

  /// Runs `system` once per frame (or per physics step) in `phase`; returns an id for RemoveSystem.
  int AddSystem(FramePhase phase, std::function<void()> system);
  void RemoveSystem(int id);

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
  [[nodiscard]] T* FindService() const {
    for (const auto& s : services_)
      if (s->type == typeid(T)) return static_cast<T*>(s->Get());
    return nullptr;
  }
  template <class T>
  T& ProvideService(std::unique_ptr<T> service) {
    T& result = *service;
    services_.push_back(std::make_unique<ServiceHolder<T>>(std::move(service)));
    return result;
  }

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  struct ServiceBase {
    explicit ServiceBase(std::type_index t) : type(t) {}
    virtual ~ServiceBase() = default;
    virtual void* Get() = 0;
    std::type_index type;
  };
  template <class T>
  struct ServiceHolder final : ServiceBase {
    explicit ServiceHolder(std::unique_ptr<T> s) : ServiceBase(typeid(T)), service(std::move(s)) {}
    void* Get() override { return service.get(); }
    std::unique_ptr<T> service;
  };
  struct System {
    int id;
    FramePhase phase;
    std::function<void()> run;
  };

  // Lifecycle plumbing used by GameObject and Component.
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void OnHierarchyActiveChanged(GameObject& object, bool nowActive);
  void QueueStart(Component& component);

  void RunSystems(FramePhase phase);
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
  RoutineScheduler routines_;
  std::vector<AsyncSource*> asyncSources_;
  std::vector<System> systems_;
  std::vector<std::unique_ptr<ServiceBase>> services_;
  int nextSystemId_ = 1;
  int constructing_ = 0;
  std::string activeScene_;
  std::string pendingScene_;
  bool sceneLoadPending_ = false;
};

}  // namespace engine
