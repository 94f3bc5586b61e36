#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// A sprite (or a plain colour without one) stretched, nine-sliced or partly filled over the rect.
class Image : public Graphic {
 public:
  std::string sprite;  // resource path; "Sheet#slice" picks a slice; empty draws plain colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  /// Draws a picture made at run time instead of the resource.
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  [[nodiscard]] std::shared_ptr<const Sprite> loadedSprite() const;
  void Draw(UIDrawContext& context) const override;

 private:
  std::shared_ptr<const Sprite> override_;
  mutable SpriteSlot slot_;
};
ENGINE_REFLECTED(Image);

}  // namespace engine

ENGINE_ENUM(engine::ImageType, Simple, Sliced, Filled)
ENGINE_ENUM(engine::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
