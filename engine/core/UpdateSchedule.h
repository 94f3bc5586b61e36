#pragma once
// The update schedule: which components a frame hook runs on, and in what order.
//
// The update list holds the enabled components in the order they were (last) enabled. For each
// frame hook a list holds the started components of the update list (in its order) whose type may
// override the hook, so a hook's loop touches only those; it is cut into stretches run by one batch
// function each. The hook lists are brought up to date before a hook runs when a component has
// started or come back since; one leaving mid-frame leaves a null hole.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class World;

class UpdateSchedule {
 public:
  /// A component enabled on an active object: to the end of the update list, and back into the
  /// hook lists when it had started before.
  void Enlist(Component& component);
  /// A component disabled or deactivated: leaves a hole in every list it is in.
  void Delist(Component& component);
  /// A component that has just had Start: into the hook lists, at its place in the update list.
  void AddStarted(Component& component);
  /// Runs `hook` on its listed components that are not being destroyed. Components arriving
  /// during the loop wait for the next one.
  void Run(World& world, FrameHook hook);
  /// At a frame's end: closes the update list's holes once they are many.
  void CloseHoles();

 private:
  /// A stretch of a hook list run by one batch function (null: one by one through the hook).
  struct HookRun {
    std::size_t begin;
    std::size_t end;
    UpdateBatch batch;
  };

  static void RunOneByOne(void (Component::*hook)(), Component* const* entries, std::size_t count);
  void Rebuild();
  void AppendArrivals();
  void Append(std::size_t h, Component& component);
  /// Whether `component` sits at its slot in hook list `h`.
  [[nodiscard]] bool ListedIn(std::size_t h, const Component& component) const;

  std::vector<Component*> updateList_;  // holes are null, closed at a frame's end once they are many
  int updateHoles_ = 0;
  std::array<std::vector<Component*>, 3> hookLists_;
  std::array<std::vector<HookRun>, 3> hookRuns_;  // each hook list cut into stretches
  // Started components (re)entering updateList_ since the lists were last brought up to date:
  // appended to the lists' ends when that keeps updateList_'s order, else the lists are rebuilt.
  std::vector<Ref<Component>> arrivals_;
  std::array<int, 3> hookTails_{-1, -1, -1};   // updateSlot_ of each list's last entry
  std::array<std::size_t, 3> hookHoles_{};     // null entries in each list
  bool stale_ = true;
};

}  // namespace engine
