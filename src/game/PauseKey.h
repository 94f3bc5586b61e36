#pragma once
// The keyboard's pause key: works the pause button, also while the game is paused.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

/// Clicks `button` when `key` is released and the button is usable, whatever the time scale (the
/// minigames' key bindings stand still while paused, and this key must also close the menu).
class PauseKey : public engine::Component {
 public:
  std::string key = "Escape";
  engine::Ref<engine::Button> button;

 protected:
  void Update() override;
};
