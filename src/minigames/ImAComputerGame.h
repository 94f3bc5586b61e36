#pragma once
// The computer game: before each play its keys are shuffled and a random half switched on; the
// player works the keys that are on.
#include "engine/core/Object.h"
#include "src/game/ShuffleChildren.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// The ordered-tap kind over a shuffled, randomly switched-on set of keys.
class ImAComputerGame : public OrderedTapsMinigame {
 public:
  engine::Ref<ShuffleChildren> buttonShuffler;
  engine::Ref<ButtonRandomizer> buttonRandomizer;

  /// The ordered-tap start, then the keys are shuffled, switched and laid out for this play.
  void StartMinigame() override;
  /// The ordered-tap reset, with the keys shuffled and switched again.
  void ResetGame() override;

 private:
  void SetLayoutOn(bool on);
  /// Shuffles and switches the keys with the container's layout on.
  void DealKeys();
  engine::Routine FreezeLayoutAfterDelay();
};
ENGINE_REFLECTED(ImAComputerGame);
