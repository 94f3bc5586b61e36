/*
 * Turns rectangles in an element's own frame into coloured, textured triangles in a draw list.
 * Shapes come down to two primitives: Quad, which Sliced calls for its nine cells and Filled for
 * straight cuts, and Fan, for radial fills. Both add a batch at `order` and send their points
 * through ToScreen, which uses `placement`, so these two must hold the element's values before
 * anything is drawn.
 */
#include "engine/ui/UIDrawContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// The point where a ray from `c` at `degrees` leaves `r`.
Vector2 EdgePoint(const Rect& r, Vector2 c, float degrees) {
  const float dx = std::cos(degrees * Deg2Rad), dy = std::sin(degrees * Deg2Rad);
  // Takes the nearest side the ray meets: from the middle of a 100 by 50 rect at the origin, at 45
  // degrees, the right side is 70.7 away and the top 35.4, giving (75, 50). The 1e-6 limits skip
  // sides the ray runs along; with the centre on an edge, rounding in cos or sin could otherwise
  // give a distance of 0.
  float t = 1e30f;
  if (dx > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
  return {c.x + dx * t, c.y + dy * t};
}

Vector2 UvAt(const Rect& area, const Rect& uv, Vector2 p) {
  const float tx = area.width != 0 ? (p.x - area.x) / area.width : 0;
  const float ty = area.height != 0 ? (p.y - area.y) / area.height : 0;
  return {uv.x + tx * uv.width, uv.y + ty * uv.height};
}

}  // namespace

float UIDrawContext::scaleFactor() const { return canvas_.scaleFactor(); }

Vector2 UIDrawContext::ToScreen(Vector2 local) const {
  const Vector2 s = canvas_.CanvasToScreen(placement.toCanvas.Apply(local));
  // Canvas points count up from the bottom, vertices down from the top: at height 720, y 700
  // becomes 20.
  return {s.x, static_cast<float>(screenHeight_) - s.y};
}

Rect UIDrawContext::UvOf(const Sprite& sprite) {
  if (!sprite.texture || sprite.texture->width() == 0 || sprite.texture->height() == 0) return {0, 0, 1, 1};
  const float tw = static_cast<float>(sprite.texture->width()), th = static_cast<float>(sprite.texture->height());
  // Sprite rects count from the top, v from the bottom: a 64-pixel-high slice at the top of a
  // 256-pixel-high texture gets v 0.75 and height 0.25.
  return {sprite.rect.x / tw, 1 - (sprite.rect.y + sprite.rect.height) / th, sprite.rect.width / tw, sprite.rect.height / th};
}

void UIDrawContext::Quad(const Texture* texture, Rect area, Rect uv, Color c) {
  if (area.width == 0 || area.height == 0 || c.a <= 0) return;
  DrawBatch& batch = list_.Add(texture, order, 0);
  batch.vertices = {{ToScreen({area.x, area.y}), c, {uv.x, uv.y}},
                    {ToScreen({area.x, area.y + area.height}), c, {uv.x, uv.y + uv.height}},
                    {ToScreen({area.x + area.width, area.y + area.height}), c, {uv.x + uv.width, uv.y + uv.height}},
                    {ToScreen({area.x + area.width, area.y}), c, {uv.x + uv.width, uv.y}}};
  batch.indices = {0, 1, 2, 0, 2, 3};
}

void UIDrawContext::Fan(const Texture* texture, Vector2 center, Vector2 centerUv, std::span<const Vector2> rim,
                        std::span<const Vector2> rimUv, Color c) {
  if (rim.size() < 2 || c.a <= 0) return;
  DrawBatch& batch = list_.Add(texture, order, 0);
  batch.vertices.push_back({ToScreen(center), c, centerUv});
  for (std::size_t i = 0; i < rim.size(); ++i) batch.vertices.push_back({ToScreen(rim[i]), c, rimUv[i]});
  // Rim points are joined in order around vertex 0, and the last is not joined to the first: 6 rim
  // points give 5 triangles.
  for (int i = 1; i + 1 < static_cast<int>(batch.vertices.size()); ++i) batch.indices.insert(batch.indices.end(), {0, i, i + 1});
}

void UIDrawContext::Sliced(const Sprite& sprite, Rect area, Color c) {
  const Rect uv = UvOf(sprite);
  const Vector4 b = sprite.border;  // left, right, top, bottom in sprite pixels = canvas units
  // Borders shrink together when the rect is smaller than they are.
  const float fitX = b.x + b.y > area.width && b.x + b.y > 0 ? area.width / (b.x + b.y) : 1;
  const float fitY = b.z + b.w > area.height && b.z + b.w > 0 ? area.height / (b.z + b.w) : 1;
  // With borders of 20 and 20 in a width of 30, fitX is 0.75: the columns are 15, 0 and 15, and
  // Quad drops the empty middle. The uvs below keep the full borders, so corners are squeezed, not
  // cropped.
  const float xs[4] = {area.x, area.x + b.x * fitX, area.x + area.width - b.y * fitX, area.x + area.width};
  const float ys[4] = {area.y, area.y + b.w * fitY, area.y + area.height - b.z * fitY, area.y + area.height};
  const float w = sprite.rect.width > 0 ? sprite.rect.width : 1, h = sprite.rect.height > 0 ? sprite.rect.height : 1;
  const float us[4] = {uv.x, uv.x + uv.width * b.x / w, uv.x + uv.width * (1 - b.y / w), uv.x + uv.width};
  const float vs[4] = {uv.y, uv.y + uv.height * b.w / h, uv.y + uv.height * (1 - b.z / h), uv.y + uv.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      Quad(sprite.texture.get(), {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
           {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, c);
}

// Method numbers match the order of FillMethod; a value other than 0, 1, 3 or 4 is treated as the
// 90-degree fill.
void UIDrawContext::Filled(const Sprite* sprite, Rect area, int method, int origin, float amount, bool clockwise, Color c) {
  amount = Clamp01(amount);
  if (amount <= 0) return;
  const Texture* texture = sprite ? sprite->texture.get() : nullptr;
  const Rect uv = sprite ? UvOf(*sprite) : Rect{0, 0, 1, 1};
  if (method == 0 || method == 1) {  // horizontal, vertical: cut from the origin side
    Rect a = area, u = uv;
    if (method == 0) {
      a.width *= amount;
      u.width *= amount;
      // At amount 0.25 a 200-wide area keeps 50 units, starting 150 in; the uvs are cut alike, so
      // the picture is not squashed.
      if (origin == 1) { a.x = area.x + area.width - a.width; u.x = uv.x + uv.width - u.width; }
    } else {
      a.height *= amount;
      u.height *= amount;
      if (origin == 1) { a.y = area.y + area.height - a.height; u.y = uv.y + uv.height - u.height; }
    }
    Quad(texture, a, u, c);
    return;
  }
  if (amount >= 1 && method == 4) {
    Quad(texture, area, uv, c);
    return;
  }
  // Radial fills sweep from a start direction around a centre: the middle (360), an edge's middle
  // (180) or a corner (90); origin picks the side or corner, counted bottom, left/right, top, ...
  Vector2 center = area.Center();
  float start = 0, sweep = 360;
  // Wraps any origin into 0 to 3, negative ones too (-1 gives 3), as it indexes the tables below.
  const int o = ((origin % 4) + 4) % 4;
  if (method == 4) {
    const float starts[4] = {-90, 180, 90, 0};  // bottom, left, top, right
    start = starts[o];
  } else if (method == 3) {
    sweep = 180;
    const Vector2 centers[4] = {{area.x + area.width / 2, area.y}, {area.x, area.y + area.height / 2},
                                {area.x + area.width / 2, area.y + area.height}, {area.x + area.width, area.y + area.height / 2}};
    const float starts[4] = {180, 90, 0, -90};
    center = centers[o];
    // Anticlockwise begins at the other end of the same half: origin 0 runs from 180 down to 0, or
    // from 360 up to 540, both through the upper half.
    start = clockwise ? starts[o] : starts[o] + 180;
  } else {
    sweep = 90;
    const Vector2 corners[4] = {{area.x, area.y}, {area.x, area.y + area.height}, {area.x + area.width, area.y + area.height},
                                {area.x + area.width, area.y}};
    const float starts[4] = {90, 0, -90, 180};
    center = corners[o];
    start = clockwise ? starts[o] : starts[o] - 90;
  }
  const float direction = clockwise ? -1.0f : 1.0f;
  const float total = sweep * amount;
  // A rim point every 5 degrees at most; on the stack, as fills animate every frame.
  constexpr int kMostSteps = 360 / 5 + 1;
  // At least two points, both ends included: a 90-degree fill at 0.25 spans 22.5, so 6 points 4.5
  // degrees apart. A span of 360 would need 73, which is kMostSteps.
  const int steps = std::min(kMostSteps, std::max(2, static_cast<int>(std::ceil(total / 5.0f)) + 1));
  std::array<Vector2, kMostSteps> rim, rimUv;
  for (int i = 0; i < steps; ++i) {
    const float angle = start + direction * total * static_cast<float>(i) / static_cast<float>(steps - 1);
    const Vector2 p = EdgePoint(area, center, angle);
    rim[static_cast<std::size_t>(i)] = p;
    rimUv[static_cast<std::size_t>(i)] = UvAt(area, uv, p);
  }
  const auto used = static_cast<std::size_t>(steps);
  Fan(texture, center, UvAt(area, uv, center), std::span(rim).first(used), std::span(rimUv).first(used), c);
}

}  // namespace engine
