#include "engine/ui/RawImage.h"

#include "engine/core/World.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<const Texture> picture) { override_ = std::move(picture); }

std::shared_ptr<const Texture> RawImage::loadedTexture() const {
  if (override_) return override_;
  return slot_.Get(world(), texture, &LoadTexture);
}

void RawImage::Draw(UIDrawContext& context) const {
  const auto picture = loadedTexture();
  context.Quad(picture.get(), context.placement.rect, uvRect, DrawColor(context.alpha));
}

}  // namespace engine
