// The page has no command line, so none of the command's modes (the bot, one minigame, a fixed
// position) apply there.
#include "app/game/GameModes.h"

namespace app {

const AppModeTable& GameModes() {
  static const AppModeTable modes;
  return modes;
}

}  // namespace app
