/*
 * Walks object trees for components that show pictures and hands each one's texture to DecodeAhead
 * before it is needed. PrepareSceneToShow does this for every root of a world, waiting a frame
 * first when a window is open.
 */
#include "engine/ui/ShowAhead.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine {
namespace {

template <class Shower, class Picture>
void PrepareEach(const GameObject& root, Picture pictureOf) {
  // The `true` takes in inactive objects, as hidden panels are the ones shown later; a component
  // without a picture is skipped.
  for (const Shower* shower : root.GetComponentsInChildren<Shower>(true))
    if (const std::shared_ptr<const Texture> picture = pictureOf(*shower)) DecodeAhead(root.world(), *picture);
}

template <class Shower>
[[nodiscard]] std::shared_ptr<const Texture> SpritePicture(const Shower& shower) {
  const auto sprite = shower.loadedSprite();
  return sprite ? sprite->texture : nullptr;
}

}  // namespace

void PrepareToShow(const GameObject& root) {
  PrepareEach<SpriteRenderer>(root, SpritePicture<SpriteRenderer>);
  PrepareEach<Image>(root, SpritePicture<Image>);
  PrepareEach<RawImage>(root, [](const RawImage& image) { return image.loadedTexture(); });
}

// The routine keeps `world` by reference across its wait, so the world must outlive it.
Routine PrepareSceneToShow(World& world) {
  const Display* display = world.FindService<Display>();
  if (!display || !display->isOpen()) co_return;  // nothing will be drawn
  // A routine starts inside a frame's update: the next frame's update follows that frame's present.
  if (!display->headless()) co_await NextFrame();
  for (const auto& root : world.roots()) PrepareToShow(*root);
}

}  // namespace engine
