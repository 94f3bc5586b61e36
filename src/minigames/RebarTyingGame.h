#pragma once
// A reveal game: every tap shows its button's piece of the finished work (the ties) with a splash.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UISpriteAnimation.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// The ordered-tap kind with the ties revealed tap by tap.
class RebarTyingGame : public OrderedTapsMinigame {
 public:
  std::vector<engine::Ref<engine::GameObject>> rebarTies;
  std::vector<engine::Ref<engine::UISpriteAnimation>> buttonSplashes;

  /// The ordered-tap handling, then the splash and the piece of button `b`.
  void ButtonHit(OrderedButtonBase& b) override;
  /// The ordered-tap reset, with every piece hidden again.
  void ResetGame() override;

 protected:
  void Start() override;
};
ENGINE_REFLECTED(RebarTyingGame);
