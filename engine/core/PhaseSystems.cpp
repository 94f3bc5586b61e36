/*
 * Keeps all phases' systems in one list, in the order of adding; Run scans the whole list and
 * calls those of the requested phase, and Remove with an unknown id changes nothing.
 */
#include "engine/core/PhaseSystems.h"

#include <algorithm>

namespace engine {

int PhaseSystems::Add(FramePhase phase, std::function<void()> system) {
  systems_.push_back({nextId_, phase, std::move(system)});
  return nextId_++;
}

void PhaseSystems::Remove(int id) {
  systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [id](const System& s) { return s.id == id; }),
                 systems_.end());
}

void PhaseSystems::Run(FramePhase phase) {
  // By index: a system may add or remove systems.
  for (std::size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].phase == phase && systems_[i].run) systems_[i].run();
}

}  // namespace engine
