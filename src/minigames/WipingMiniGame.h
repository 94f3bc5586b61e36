#pragma once
// A minigame that wipes something clean; it reports no result itself: the scene's set-up (a
// WinWhenCleared, callbacks) or the countdown ends it.
#include <string>

#include "src/minigames/MiniGameBase.h"

/// The wipe game: the base contract and nothing more.
class WipingMiniGame : public MiniGameBase {
 public:
  std::string coverTexture;  // resource path; nothing reads it
};
ENGINE_REFLECTED(WipingMiniGame);
