#pragma once
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class GameObject;

/// Fades, locks or lets touches through a whole UI subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};
ENGINE_REFLECTED(CanvasGroup);

/// What the canvas groups above an object (itself included) make of it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
[[nodiscard]] GroupState GroupStateOf(const GameObject& object);

}  // namespace engine
