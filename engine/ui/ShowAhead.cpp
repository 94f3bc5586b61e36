#include "engine/ui/ShowAhead.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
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

Routine PrepareSceneToShow(World& world) {
  const Display* display = world.FindService<Display>();
  if (!display || !display->isOpen()) co_return;  // nothing will be drawn
  // A routine starts inside a frame's update: the next frame's update follows that frame's present.
  if (!display->headless()) co_await NextFrame();
  for (const auto& root : world.roots()) PrepareToShow(*root);
}

}  // namespace engine
