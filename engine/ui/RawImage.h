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

  void SetTexture(std::shared_ptr<const Texture> texture);
  [[nodiscard]] std::shared_ptr<const Texture> loadedTexture() const;
  void Draw(UIDrawContext& context) const override;

 private:
  std::shared_ptr<const Texture> override_;
  mutable TextureSlot slot_;
};

}  // namespace engine
