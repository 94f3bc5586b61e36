#include "engine/ui/UISprite.h"

#include "engine/core/World.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void UISprite::Draw(UIDrawContext& context) const {
  const auto picture = slot_.Get(world(), sprite, &LoadSprite);
  const int method = static_cast<int>(fillDirection);
  // Straight fills start from the other side when inverted; radial ones turn the other way.
  const bool straight = fillDirection == FillDirection::Horizontal || fillDirection == FillDirection::Vertical;
  context.Filled(picture.get(), context.placement.rect, method, straight && invert ? 1 : 0, fillAmount, straight || !invert,
                 DrawColor(context.alpha));
}

}  // namespace engine
