#pragma once
// Components: behaviour attached to a scene object, told of its life through hooks.
//
// Lifecycle, in the order the hooks run (see World.h for where each runs in a frame):
//   Awake      once, when the component first exists on an object that is active in the hierarchy
//              (objects created inactive get it when first activated)
//   OnEnable   after Awake, and whenever the component becomes enabled on an active object
//   Start      once, before the component's first Update, at the start of the next frame
//   FixedUpdate  each physics step, once started
//   Update     every frame while enabled on an active object, once started
//   LateUpdate every frame after every Update and the routines
//   OnDisable  when the component is disabled, its object deactivated, or before OnDestroy
//   OnDestroy  once, at the end of the frame in which it or its object was destroyed
//              (only for components that had Awake)
// Routines run by a component stop when its object is deactivated or destroyed; disabling only the
// component leaves them running.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Reflected.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct TypeInfo;

/// Runs Update on a stretch of the world's update list whose components share this function; null
/// entries (components that left during the frame) are skipped.
using UpdateBatch = void (*)(World& world, Component* const* entries, std::size_t count);

/// Base of every component. Derived types describe their fields and handlers with ENGINE_COMPONENT.
class Component : public Object {
 public:
  ~Component() override;

  [[nodiscard]] GameObject& gameObject() const { return *owner_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] World& world() const;
  [[nodiscard]] bool enabled() const { return enabled_; }
  /// Turning a component off calls OnDisable and stops its Update; on again calls OnEnable.
  void SetEnabled(bool on);
  /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
  [[nodiscard]] bool isActiveAndEnabled() const;
  [[nodiscard]] bool IsBeingDestroyed() const { return destroying_; }

  /// Starts `routine` on this component; it runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  /// Starts a routine under a name, so that it can be stopped by name.
  RoutineHandle StartRoutine(std::string_view name, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Calls the handler named `method` on every component of this component's object.
  void SendMessage(std::string_view method, const MessageArg& argument = {}) const;

  /// The reflected type of this component (registered with ENGINE_COMPONENT).
  [[nodiscard]] const TypeInfo& Type() const;

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Whether a type uses a frame hook is known from its overrides when it is registered
  // (UnusedFrameHooks), so these may be called from overrides like the others.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// A type whose Update can run for many components in one call gives that function; the frame
  /// loop then hands it each stretch of such components, in the update list's order.
  [[nodiscard]] virtual UpdateBatch BatchedUpdate() const { return nullptr; }

 private:
  friend class GameObject;
  friend class RoutineScheduler;
  friend class UpdateSchedule;
  friend class World;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // between OnEnable and OnDisable: in the world's update list
  bool destroying_ = false;
  int updateSlot_ = -1;
  std::array<int, 3> hookSlots_{-1, -1, -1};  // places in the world's per-hook lists
  int routineCount_ = 0;
};

/// The frame hooks, as bits of a set.
enum FrameHook : std::uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };

namespace detail {
/// Named through a class derived from T, T's hooks are reachable even when protected; a pointer
/// to one has the class that declares it, so Component's own means T and its bases override none.
/// A private override cannot be named: it is an override, so the hook counts as used.
template <class T>
struct FrameHookProbe : T {
  static constexpr std::uint8_t Unused() {
    using Base = void (Component::*)();
    std::uint8_t unused = 0;
    if constexpr (requires { &FrameHookProbe::FixedUpdate; })
      if constexpr (std::is_same_v<decltype(&FrameHookProbe::FixedUpdate), Base>) unused |= FixedUpdateHook;
    if constexpr (requires { &FrameHookProbe::Update; })
      if constexpr (std::is_same_v<decltype(&FrameHookProbe::Update), Base>) unused |= UpdateHook;
    if constexpr (requires { &FrameHookProbe::LateUpdate; })
      if constexpr (std::is_same_v<decltype(&FrameHookProbe::LateUpdate), Base>) unused |= LateUpdateHook;
    return unused;
  }
};
}  // namespace detail

/// The frame hooks that components of type T leave to Component's empty ones, found at compile
/// time; a final type, which cannot be probed, counts as using all of them.
template <class T>
[[nodiscard]] constexpr std::uint8_t UnusedFrameHooks() {
  if constexpr (std::is_final_v<T>) return 0;
  else return detail::FrameHookProbe<T>::Unused();
}

}  // namespace engine
