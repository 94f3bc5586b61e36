/*
 * Keeps the registered modes and the two kinds of hook in process-wide lists, handed out by
 * reference in registration order.
 */
#include "app/AppModes.h"

namespace app {
namespace {
std::vector<AppMode>& Modes() {
  // Built on the first call, so a static initialiser in another source file can register a mode
  // whatever order the files are initialised in.
  static std::vector<AppMode> modes;
  return modes;
}
using Hooks = std::vector<std::function<void(Application&)>>;
Hooks& Setup() {
  static Hooks hooks;
  return hooks;
}
Hooks& SceneReady() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

bool RegisterAppMode(AppMode mode) {
  Modes().push_back(std::move(mode));
  return true;
}

const std::vector<AppMode>& AppModes() { return Modes(); }

bool AddSetupHook(std::function<void(Application&)> hook) {
  Setup().push_back(std::move(hook));
  return true;
}

const std::vector<std::function<void(Application&)>>& SetupHooks() { return Setup(); }

bool AddSceneHook(std::function<void(Application&)> hook) {
  SceneReady().push_back(std::move(hook));
  return true;
}

const std::vector<std::function<void(Application&)>>& SceneHooks() { return SceneReady(); }

}  // namespace app
