/*
 * Combines the enabled groups from an object up through its parents: alphas multiply, while one
 * false flag settles that flag for the result.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

GroupState GroupStateOf(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.transform; t; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    // Tested after merging, so this group's own values still count.
    if (group->ignoreParentGroups) break;
  }
  return state;
}

}  // namespace engine
