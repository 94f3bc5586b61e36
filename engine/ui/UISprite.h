#pragma once
#include <string>

#include "engine/ui/Image.h"

namespace engine {

enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// The toolkit's sprite widget: a sprite filled from one side by fillAmount (inverted: from the other).
class UISprite : public Graphic {
 public:
  std::string sprite;  // resource path; "Sheet#slice" picks a slice
  float fillAmount = 1;
  FillDirection fillDirection = FillDirection::Horizontal;
  bool invert = false;

  [[nodiscard]] float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = Clamp01(a); }
  void Draw(UIDrawContext& context) const override;

 private:
  mutable SpriteSlot slot_;
};
ENGINE_REFLECTED(UISprite);

}  // namespace engine

ENGINE_ENUM(engine::FillDirection, Horizontal, Vertical, Radial90, Radial180, Radial360)
