#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world, centred on its pivot at the object's position.
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;      // resource path; "Sheet#slice" picks a slice
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  Vector2 size{0, 0};      // world size; zero takes the sprite's own size

  /// Draws a picture made at run time instead of a resource.
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  [[nodiscard]] std::shared_ptr<const Sprite> loadedSprite() const;
  void Render(const Camera& camera, RenderList& list) const override;

 private:
  std::shared_ptr<const Sprite> override_;
  mutable SpriteSlot slot_;
};
ENGINE_REFLECTED(SpriteRenderer);

}  // namespace engine
