#include "app/AppModes.h"

namespace app {
namespace {
std::vector<AppMode>& Modes() {
  static std::vector<AppMode> modes;
  return modes;
}
std::vector<std::function<void(Application&)>>& Hooks() {
  static std::vector<std::function<void(Application&)>> hooks;
  return hooks;
}
}  // namespace

bool RegisterAppMode(AppMode mode) {
  Modes().push_back(std::move(mode));
  return true;
}

const std::vector<AppMode>& AppModes() { return Modes(); }

bool AddSetupHook(std::function<void(Application&)> hook) {
  Hooks().push_back(std::move(hook));
  return true;
}

const std::vector<std::function<void(Application&)>>& SetupHooks() { return Hooks(); }

}  // namespace app
