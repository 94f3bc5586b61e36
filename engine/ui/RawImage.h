#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A whole texture (or the part uvRect picks) over the rect, e.g. a downloaded picture.
class RawImage : public Graphic {
 public:
  std::string texture;  // resource path; empty until SetTexture
  Rect uvRect{0, 0, 1, 1};
  /// Fills the rect without stretching: the part of uvRect that does not fit the rect's shape is
  /// cut off evenly on both sides, as a backdrop is on a screen of another shape.
  bool cropToFill = false;

  void SetTexture(std::shared_ptr<const Texture> texture);
  [[nodiscard]] std::shared_ptr<const Texture> loadedTexture() const;
  /// The part of the texture drawn over `area`: uvRect, cropped when cropToFill is set.
  [[nodiscard]] Rect CroppedUv(const Rect& area, const Texture* picture) const;
  void Draw(UIDrawContext& context) const override;

 private:
  std::shared_ptr<const Texture> override_;
  mutable TextureSlot slot_;
};
ENGINE_REFLECTED(RawImage);

}  // namespace engine
