/*
 * Randomizes the children of a container, either their order or which of them are active.
 */
#include "src/game/ShuffleChildren.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/services/Services.h"
#include "src/util/ListExtensions.h"
#include "src/minigames/OrderedButtonBase.h"

void ShuffleChildren::Shuffle() {
  std::vector<engine::Transform*> children;
  // The pointers are copied first because SetSiblingIndex reorders the very list being walked.
  for (const auto& child : transform().children()) children.push_back(&child->transform);
  ListExtensions::Shuffle(children);
  // Indices are given in rising order, so placing a child at i leaves those already at 0 to i - 1
  // where they are.
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

void ButtonRandomizer::Randomize() {
  std::vector<engine::GameObject*> children;
  for (const auto& child : transform().children()) children.push_back(child.get());
  for (engine::GameObject* child : children) {
    auto* button = child->GetComponent<OrderedButton>();
    if (!button) {
      engine::Log::Warning("ButtonRandomizer: " + child->Path() + " has no OrderedButton; left as it is");
      continue;
    }
    // Each button gets its own even draw, so four of them can end with anything from none to four
    // active. The draw also switches buttons back on that an earlier call had hidden.
    if (!button->failOnSubmit) child->SetActive(engine::Random().Value() < 0.5f);
  }
}

ENGINE_COMPONENT(ShuffleChildren) { type.Method("Shuffle", &ShuffleChildren::Shuffle); }
ENGINE_COMPONENT(ButtonRandomizer) { type.Method("Randomize", &ButtonRandomizer::Randomize); }
