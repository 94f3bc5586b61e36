#pragma once
// Deals a set of UI objects out over the places they hold in the template, so that a layout is
// not the same every play (where a trap sits, say); keys that work places follow.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflected.h"

/// The scene binds `Shuffle` to a minigame's start.
class ShufflePlaces : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objects;

  /// Gives every object of `objects` the rectangle position of another, drawn from the run's
  /// generator.
  void Shuffle();
};
ENGINE_REFLECTED(ShufflePlaces);
