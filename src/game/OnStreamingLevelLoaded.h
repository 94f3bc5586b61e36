#pragma once
// Runs callbacks once every scene of a list is ready to be loaded.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventCallback.h"

/// Waits, one test per frame, until each named scene's file is present, then runs `events` once.
class OnStreamingLevelLoaded : public engine::Component {
 public:
  std::vector<std::string> levels;
  engine::EventCallbackList events;

 protected:
  void Start() override { StartRoutine(WaitForLevels()); }

 private:
  engine::Routine WaitForLevels();
};
ENGINE_REFLECTED(OnStreamingLevelLoaded);
