/*
 * Picks the sprite to show, fits the area to it and hands the drawing to UIDrawContext by type.
 * Draw asks loadedSprite for the picture, shrinks the area when preserveAspect is set, then emits
 * a quad, nine slices or a partial fill. Without a sprite the same modes draw with a null texture.
 */
#include "engine/ui/Image.h"

#include "engine/core/World.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> picture) { override_ = std::move(picture); }

std::shared_ptr<const Sprite> Image::loadedSprite() const {
  if (override_) return override_;
  return slot_.Get(world(), sprite, &LoadSprite);
}

void Image::Draw(UIDrawContext& context) const {
  const auto picture = loadedSprite();
  const Color c = DrawColor(context.alpha);
  Rect area = context.placement.rect;
  // The size checks guard the divisions below; a square sprite in a 200x100 rect gets width 100
  // and moves right by 50.
  if (picture && preserveAspect && picture->rect.width > 0 && picture->rect.height > 0 && area.height > 0) {
    const float aspect = picture->rect.width / picture->rect.height;
    if (area.width / area.height > aspect) {
      const float w = area.height * aspect;
      area.x += (area.width - w) / 2;
      area.width = w;
    } else {
      const float h = area.width / aspect;
      area.y += (area.height - h) / 2;
      area.height = h;
    }
  }
  const Texture* texture = picture ? picture->texture.get() : nullptr;
  switch (type) {
    case ImageType::Simple: context.Quad(texture, area, picture ? UIDrawContext::UvOf(*picture) : Rect{0, 0, 1, 1}, c); break;
    case ImageType::Sliced:
      if (picture) context.Sliced(*picture, area, c);
      else context.Quad(nullptr, area, {0, 0, 1, 1}, c);
      break;
    case ImageType::Filled:
      // Filled tests the method as a number, so the order of FillMethod's values matters.
      context.Filled(picture.get(), area, static_cast<int>(fillMethod), fillOrigin, fillAmount, fillClockwise, c);
      break;
  }
}

}  // namespace engine
