#pragma once
// Random orders and random subsets of the objects below a container.
#include "engine/core/Component.h"

/// Puts the objects below it in a random order (and any layout that follows it).
class ShuffleChildren : public engine::Component {
 public:
  void Shuffle();
};
ENGINE_REFLECTED(ShuffleChildren);

/// Shows a random half of the tap buttons below it; buttons that fail on submit keep their state.
class ButtonRandomizer : public engine::Component {
 public:
  void Randomize();
};
ENGINE_REFLECTED(ButtonRandomizer);
