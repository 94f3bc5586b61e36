#pragma once
// A world's phase systems: engine subsystems (input, physics messages, UI events, animation,
// render) that run at fixed points of the frame.
#include <functional>
#include <vector>

namespace engine {

enum class FramePhase { FrameStart, Physics, BeforeUpdate, LateUpdate, Render };

class PhaseSystems {
 public:
  /// Adds `system` to `phase`, after the phase's others; returns an id for Remove.
  int Add(FramePhase phase, std::function<void()> system);
  void Remove(int id);
  /// Runs the systems of `phase` in the order they were added.
  void Run(FramePhase phase);

 private:
  struct System {
    int id;
    FramePhase phase;
    std::function<void()> run;
  };
  std::vector<System> systems_;
  int nextId_ = 1;
};

}  // namespace engine
