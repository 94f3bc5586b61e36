/*
 * Draws one texture over the graphic's rect, the one given to SetTexture or else the resource.
 * Draw passes the rect to CroppedUv, which with cropToFill trims the UV rectangle rather than the
 * rect, so the picture keeps its shape.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/World.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<const Texture> picture) { override_ = std::move(picture); }

std::shared_ptr<const Texture> RawImage::loadedTexture() const {
  if (override_) return override_;
  return slot_.Get(world(), texture, &LoadTexture);
}

Rect RawImage::CroppedUv(const Rect& area, const Texture* picture) const {
  if (!cropToFill || !picture || area.width <= 0 || area.height <= 0 || picture->height() == 0) return uvRect;
  // The shape of the part uvRect picks, not of the whole texture: half the width of a 200x100
  // picture counts as 1.
  const float pictureAspect = static_cast<float>(picture->width()) * uvRect.width /
                              (static_cast<float>(picture->height()) * uvRect.height);
  const float areaAspect = area.width / area.height;
  Rect uv = uvRect;
  if (pictureAspect > areaAspect) {  // too wide: keep the middle columns
    // A 200x100 picture over a square area keeps width 0.5 starting at 0.25.
    uv.width = uvRect.width * areaAspect / pictureAspect;
    uv.x += (uvRect.width - uv.width) / 2;
  } else {  // too tall: keep the middle rows
    uv.height = uvRect.height * pictureAspect / areaAspect;
    uv.y += (uvRect.height - uv.height) / 2;
  }
  return uv;
}

void RawImage::Draw(UIDrawContext& context) const {
  const auto picture = loadedTexture();
  const Rect& area = context.placement.rect;
  context.Quad(picture.get(), area, CroppedUv(area, picture.get()), DrawColor(context.alpha));
}

}  // namespace engine
