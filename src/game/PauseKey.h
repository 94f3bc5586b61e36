#pragma once
// The keyboard's pause key: works the pause button, also while the game is paused.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"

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

 private:
  /// `key` as a key code, looked up again only when the name changes: the name is checked every frame.
  [[nodiscard]] engine::Key ResolvedKey();

  std::string resolvedName_;
  engine::Key resolved_ = engine::Key::None;
};
ENGINE_REFLECTED(PauseKey);
