/*
 * Turns key events into press, release and click callbacks on buttons. Awake resolves the key
 * names into keys_, which runs parallel to bindings. Update gives a key-down to the first usable
 * button and remembers the pair in held_, so the key-up reaches the button that was pressed even
 * if another has become the usable one since.
 */
#include "src/minigames/KeyboardButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UILayout.h"

void KeyboardButtons::Awake() {
  keys_.clear();
  for (const auto& binding : bindings) {
    const engine::Key key = engine::KeyFromName(binding.key);
    if (key == engine::Key::None)
      engine::Log::Error(gameObject().Path() + ": KeyboardButtons has an unknown key \"" + binding.key + "\"");
    // Unknown names are stored as None too, so that keys_[i] keeps belonging to bindings[i].
    keys_.push_back(key);
  }
}

bool KeyboardButtons::LiesOver(const engine::Button& button, const engine::GameObject& place) {
  const auto spot = engine::ScreenRectOf(place);
  const auto area = engine::ScreenRectOf(button.gameObject());
  // Also false when either object has no screen rectangle.
  return spot && area && area->Contains(spot->Center());
}

engine::Button* KeyboardButtons::FirstUsable(const KeyBinding& binding) {
  const engine::GameObject* place = binding.place.Get();
  for (const auto& ref : binding.buttons)
    if (engine::Button* b = ref.Get(); b && b->interactable && b->isActiveAndEnabled() && (!place || LiesOver(*b, *place)))
      return b;
  return nullptr;
}

void KeyboardButtons::Update() {
  auto& input = world().Service<engine::Input>();
  // Releases come before the pause test, so a key let go during a pause still releases and clicks
  // its button.
  for (auto it = held_.begin(); it != held_.end();) {
    if (!input.GetKeyUp(it->key)) {
      ++it;
      continue;
    }
    if (engine::Button* b = it->button.Get()) {
      b->onReleased.Invoke();
      b->onClick.Invoke();
    }
    it = held_.erase(it);
  }
  // While the game is paused its menu covers the buttons from touches; keys must not reach past it.
  if (engine::Time().timeScale == 0) return;
  for (std::size_t i = 0; i < bindings.size() && i < keys_.size(); ++i) {
    const engine::Key key = keys_[i];
    if (key == engine::Key::None || !input.GetKeyDown(key)) continue;
    // A key named in two bindings works one button at a time: once the first has taken it, the
    // second is skipped.
    if (std::any_of(held_.begin(), held_.end(), [key](const Held& h) { return h.key == key; })) continue;
    if (engine::Button* b = FirstUsable(bindings[i])) {
      held_.push_back({key, b});
      b->onPressed.Invoke();
    }
  }
}

// Keys still down are forgotten, so their later key-up invokes neither onReleased nor onClick.
void KeyboardButtons::OnDisable() { held_.clear(); }
