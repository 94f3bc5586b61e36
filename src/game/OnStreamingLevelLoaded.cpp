/*
 * Polls for the level files in list order, at most one found per frame, and then fires the events
 * once.
 */
#include "src/game/OnStreamingLevelLoaded.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

engine::Routine OnStreamingLevelLoaded::WaitForLevels() {
  std::vector<std::string> waiting = levels;
  auto& resources = world().Service<engine::Resources>();
  while (true) {
    if (waiting.empty()) {
      events.Invoke();
      co_return;
    }
    // Only the front entry is tested, so a missing file holds back those behind it. With three
    // files present, the events fire on the fourth pass.
    if (!resources.Locate(waiting.front(), {".json"}).empty()) waiting.erase(waiting.begin());
    co_await engine::NextFrame();
  }
}

ENGINE_COMPONENT(OnStreamingLevelLoaded) {
  type.Field("levels", &OnStreamingLevelLoaded::levels).Field("events", &OnStreamingLevelLoaded::events);
}
