/*
 * Builds the mode table on the first call and returns that same table on every later one.
 */
#include "app/game/GameModes.h"

#include "app/LocationOption.h"
#include "app/autoplay/AutoplayMode.h"
#include "app/autoplay/MinigameOption.h"

namespace app {

const AppModeTable& GameModes() {
  static const AppModeTable modes = {AutoplayMode(), MinigameOption(), LocationOption()};
  return modes;
}

}  // namespace app
