#pragma once
// What a graphic needs to draw itself: its placement, the canvas scale and a list to fill.
#include <span>

#include "engine/core/Math.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UILayout.h"

namespace engine {

class Canvas;

class UIDrawContext {
 public:
  UIDrawContext(RenderList& list, const Canvas& canvas, int screenHeight) : list_(list), canvas_(canvas), screenHeight_(screenHeight) {}

  /// Set before each graphic draws.
  UIPlacement placement;
  float alpha = 1;  // canvas groups' alpha
  int order = 0;

  [[nodiscard]] const Canvas& canvas() const { return canvas_; }
  [[nodiscard]] float scaleFactor() const;
  /// Maps a point in the graphic's frame to screen pixels from the top-left.
  [[nodiscard]] Vector2 ToScreen(Vector2 local) const;
  /// A quad over `area` (the graphic's frame) showing `uv` of `texture` (uv origin bottom-left).
  void Quad(const Texture* texture, Rect area, Rect uv, Color color);
  /// A fan of triangles around `center` through `rim` (a filled radial sector).
  void Fan(const Texture* texture, Vector2 center, Vector2 centerUv, std::span<const Vector2> rim,
           std::span<const Vector2> rimUv, Color color);
  /// Nine-slice drawing of a sprite over `area` (border in canvas units).
  void Sliced(const Sprite& sprite, Rect area, Color color);
  /// Draws `sprite` (or plain colour) over `area`, cut to `fillAmount` from one side or around.
  void Filled(const Sprite* sprite, Rect area, int method, int origin, float amount, bool clockwise, Color color);
  /// UV rectangle of a sprite inside its texture (origin bottom-left, 0..1).
  [[nodiscard]] static Rect UvOf(const Sprite& sprite);

 private:
  RenderList& list_;
  const Canvas& canvas_;
  int screenHeight_;
};

}  // namespace engine
