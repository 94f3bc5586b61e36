#pragma once
// Keys that work minigame buttons the way a finger does: key down presses, key up releases and
// clicks, through the buttons' own callback lists.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

/// A key and the buttons it works: the first one that is usable when the key goes down. With a
/// `place`, only a button lying over the place's centre counts, as if a finger pressed there, so
/// the key keeps naming the place when the buttons are dealt out anew.
struct KeyBinding {
  std::string key;
  std::vector<engine::Ref<engine::Button>> buttons;
  engine::Ref<engine::GameObject> place;
};
ENGINE_REFLECTED(KeyBinding);
ENGINE_RECORD_DECLARE(KeyBinding)

/// Reads the keys of `bindings` every frame and presses their buttons.
class KeyboardButtons : public engine::Component {
 public:
  std::vector<KeyBinding> bindings;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Held {
    engine::Key key = engine::Key::None;
    engine::Ref<engine::Button> button;
  };
  [[nodiscard]] static engine::Button* FirstUsable(const KeyBinding& binding);
  [[nodiscard]] static bool LiesOver(const engine::Button& button, const engine::GameObject& place);

  std::vector<engine::Key> keys_;
  std::vector<Held> held_;
};
ENGINE_REFLECTED(KeyboardButtons);
