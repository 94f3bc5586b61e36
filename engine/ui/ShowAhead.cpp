#include "engine/ui/ShowAhead.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

template <class Shower>
void PrepareEach(const GameObject& root) {
  for (const Shower* shower : root.GetComponentsInChildren<Shower>(true))
    if (const auto sprite = shower->loadedSprite(); sprite && sprite->texture) DecodeAhead(root.world(), *sprite->texture);
}

}  // namespace

void PrepareToShow(const GameObject& root) {
  PrepareEach<SpriteRenderer>(root);
  PrepareEach<Image>(root);
}

}  // namespace engine
