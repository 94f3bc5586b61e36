/*
 * Draws a sprite as a quad of two triangles placed in the world. Render takes the picture set in
 * code or else the one at the path, lays out its corners around the pivot in object space and
 * transforms them. The result goes to AddWorldTriangles with the depth of the object's position,
 * which decides the sorting.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldGeometry.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> picture) { override_ = std::move(picture); }

std::shared_ptr<const Sprite> SpriteRenderer::loadedSprite() const {
  if (override_) return override_;
  return slot_.Get(world(), sprite, &LoadSprite);
}

void SpriteRenderer::Render(const Camera& camera, RenderList& list) const {
  const auto picture = loadedSprite();
  if (!picture || !picture->texture) return;
  const Vector2 extent = size.x > 0 && size.y > 0 ? size : picture->worldSize();
  const float left = -picture->pivot.x * extent.x, bottom = -picture->pivot.y * extent.y;
  const Transform& t = transform();
  const std::array<Vector3, 4> corners = {t.TransformPoint({left, bottom, 0}), t.TransformPoint({left, bottom + extent.y, 0}),
                                         t.TransformPoint({left + extent.x, bottom + extent.y, 0}),
                                         t.TransformPoint({left + extent.x, bottom, 0})};
  const Texture& texture = *picture->texture;
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  float u0 = picture->rect.x / tw, u1 = (picture->rect.x + picture->rect.width) / tw;
  // The rect counts y from the top, texture coordinates from the bottom. In a picture 100 high, y
  // 10 with height 20 gives v1 = 0.9 and v0 = 0.7.
  float v1 = 1 - picture->rect.y / th, v0 = 1 - (picture->rect.y + picture->rect.height) / th;
  // Swapping coordinates mirrors the picture inside its rectangle; the corners stay put, even with
  // an off-centre pivot.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const std::array<Vector2, 4> uvs = {{{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}};
  static constexpr std::array<int, 6> quad = {0, 1, 2, 0, 2, 3};
  WorldGeometry g;
  g.texture = &texture;
  g.sortingOrder = sortingOrder;
  g.sortDepth = camera.WorldToViewportPoint(t.position()).z;
  g.vertices = corners;
  g.uvs = uvs;
  g.indices = quad;
  g.tint = color;
  AddWorldTriangles(list, camera, g);
}

}  // namespace engine
