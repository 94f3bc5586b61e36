#include "engine/platform/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PixelBlend.h"
#include "engine/platform/PixelsSideBySide.h"
#include "engine/platform/TriangleFill.h"

namespace engine {

/// An upright rectangle of one colour (the common case of sprites and widgets), which the
/// renderer can fill or blit far faster than it rasterises triangles.
struct UprightQuad {
  SDL_FRect target;
  float u0, v0, u1, v1;  // at the target's left, top, right and bottom edges
  Color color;
};

namespace {

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}


std::optional<UprightQuad> AsUprightQuad(std::span<const ScreenVertex> v, std::span<const int> indices) {
  static constexpr std::array<int, 6> quad = {0, 1, 2, 0, 2, 3};
  if (v.size() != 4 || !std::equal(indices.begin(), indices.end(), quad.begin(), quad.end())) return std::nullopt;
  for (const auto& vertex : v)
    if (!(vertex.color == v[0].color)) return std::nullopt;
  // Corners go round the rectangle: either edge 0-1 is vertical or it is horizontal.
  const bool verticalFirst = v[0].position.x == v[1].position.x && v[1].position.y == v[2].position.y &&
                             v[2].position.x == v[3].position.x && v[3].position.y == v[0].position.y;
  const bool horizontalFirst = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                               v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x;
  if (!verticalFirst && !horizontalFirst) return std::nullopt;
  // Texture coordinates must follow the same corners (no rotation of the picture inside the quad).
  if (verticalFirst ? !(v[0].uv.x == v[1].uv.x && v[1].uv.y == v[2].uv.y && v[2].uv.x == v[3].uv.x && v[3].uv.y == v[0].uv.y)
                    : !(v[0].uv.y == v[1].uv.y && v[1].uv.x == v[2].uv.x && v[2].uv.y == v[3].uv.y && v[3].uv.x == v[0].uv.x))
    return std::nullopt;
  const ScreenVertex& a = v[0];
  const ScreenVertex& c = v[2];
  UprightQuad q;
  // Edges snap to whole pixels on their own, so that neighbours (the pieces of a sliced picture)
  // meet without a seam.
  const float left = std::round(std::min(a.position.x, c.position.x)), right = std::round(std::max(a.position.x, c.position.x));
  const float top = std::round(std::min(a.position.y, c.position.y)), bottom = std::round(std::max(a.position.y, c.position.y));
  q.target = {left, top, right - left, bottom - top};
  const bool aLeft = a.position.x <= c.position.x, aTop = a.position.y <= c.position.y;
  q.u0 = aLeft ? a.uv.x : c.uv.x;
  q.u1 = aLeft ? c.uv.x : a.uv.x;
  q.v0 = aTop ? a.uv.y : c.uv.y;
  q.v1 = aTop ? c.uv.y : a.uv.y;
  q.color = a.color;
  return q;
}

/// The quad's source pixels (rows from the top; texture coordinates count from the bottom).
SDL_Rect SourceOf(const Texture& texture, const UprightQuad& quad) {
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  const float left = std::min(quad.u0, quad.u1) * tw, right = std::max(quad.u0, quad.u1) * tw;
  const float top = (1 - std::max(quad.v0, quad.v1)) * th, bottom = (1 - std::min(quad.v0, quad.v1)) * th;
  // A piece of no width or height (the middle of a sliced picture made only of borders) stretches
  // the one row or column where it sits.
  SDL_Rect source{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                  std::max(1, static_cast<int>(std::lround(right - left))), std::max(1, static_cast<int>(std::lround(bottom - top)))};
  source.x = std::min(source.x, texture.width() - source.w);
  source.y = std::min(source.y, texture.height() - source.h);
  return source;
}

/// Nearly the picture's own size: drawn at exactly its size, centred where it was meant to go, which
/// the renderer copies instead of scaling. Only whole pictures: the pieces of a sliced picture must
/// keep meeting their neighbours.
[[nodiscard]] bool NearlyOwnSize(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target) {
  constexpr float slack = 2;
  return source.x == 0 && source.y == 0 && source.w == texture.width() && source.h == texture.height() &&
         std::fabs(target.w - static_cast<float>(source.w)) <= slack && std::fabs(target.h - static_cast<float>(source.h)) <= slack;
}

/// Where a textured quad lands: snapped to the picture's own size on the fast path.
SDL_FRect TargetOf(const Texture& texture, const SDL_Rect& source, const UprightQuad& quad, bool fast) {
  if (!fast || !NearlyOwnSize(texture, source, quad.target)) return quad.target;
  return {quad.target.x + std::floor((quad.target.w - static_cast<float>(source.w)) / 2),
          quad.target.y + std::floor((quad.target.h - static_cast<float>(source.h)) / 2), static_cast<float>(source.w),
          static_cast<float>(source.h)};
}

/// The intersection of two rectangles in whole pixels (empty when they do not meet).
SDL_Rect Intersection(const SDL_FRect& a, const SDL_Rect& b) {
  const int x0 = std::max(static_cast<int>(a.x), b.x), y0 = std::max(static_cast<int>(a.y), b.y);
  const int x1 = std::min(static_cast<int>(a.x + a.w), b.x + b.w), y1 = std::min(static_cast<int>(a.y + a.h), b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

[[nodiscard]] bool Contains(const SDL_FRect& outer, const SDL_Rect& inner) {
  return outer.x <= static_cast<float>(inner.x) && outer.y <= static_cast<float>(inner.y) &&
         outer.x + outer.w >= static_cast<float>(inner.x + inner.w) && outer.y + outer.h >= static_cast<float>(inner.y + inner.h);
}

[[nodiscard]] bool Untinted(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

}  // namespace

DrawList::DrawList(SDL_Renderer* renderer, bool software, int width, int height, SDL_Surface* screen)
    : renderer(renderer), software(software), width(width), height(height), screen(screen), blits(renderer), clip{0, 0, width, height} {}

void DrawList::Clear(Color color) { steps.push_back({Step::Kind::Clear, color}); }

void DrawList::ClearRect(Rect area, Color color) { steps.push_back({Step::Kind::ClearRect, color, area}); }

void DrawList::SetClip(Rect area) { steps.push_back({Step::Kind::Clip, {}, area}); }

void DrawList::AddTriangles(const Texture* texture, const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices) {
  steps.push_back({Step::Kind::Triangles, {}, {}, texture, frameVertices.size(), vertices.size(), frameIndices.size(), indices.size()});
  frameVertices.insert(frameVertices.end(), vertices.begin(), vertices.end());
  frameIndices.insert(frameIndices.end(), indices.begin(), indices.end());
}

void DrawList::Flush(bool fast, int outputWidth, int outputHeight) {
  if (steps.empty()) return;
  width = outputWidth;
  height = outputHeight;
  blits.NewFrame();
  const std::size_t first = fast ? LastCoveringStep(true) : 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    // Clips hold for what follows, drawn or not.
    if (step.kind == Step::Kind::Clip || step.kind == Step::Kind::Clear) ApplyClip(step.kind == Step::Kind::Clip ? step.area : Rect{});
    if (i < first) continue;
    switch (step.kind) {
      case Step::Kind::Clip: break;
      case Step::Kind::Clear:
      case Step::Kind::ClearRect: {
        const SDL_Color c = ToSdl(step.color);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        if (fast && FillAroundCover(step, i + 1 < steps.size() ? &steps[i + 1] : nullptr)) break;
        if (step.kind == Step::Kind::Clear) {
          SDL_RenderClear(renderer);
          break;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        const SDL_FRect r{step.area.x, step.area.y, step.area.width, step.area.height};
        SDL_RenderFillRectF(renderer, &r);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        break;
      }
      case Step::Kind::Triangles:
        if (ShowsAnything(step, clip)) DrawTriangles(step, fast);
        break;
    }
  }
  steps.clear();
  frameVertices.clear();
  frameIndices.clear();
}

void DrawList::MakeShownPictures(bool fast) {
  const auto undecoded = [](const Step& step) { return step.kind == Step::Kind::Triangles && step.texture && !step.texture->decoded(); };
  if (std::none_of(steps.begin(), steps.end(), undecoded)) return;
  // What lies under the last cover is never drawn, so never decoded; but learning which step
  // that is reads the pictures that could be one. So those are made first, side by side with
  // what follows the last of them, then what follows the cover, if that came earlier.
  const std::size_t lastPossible = fast ? LastCoveringStep(false) : 0;
  MakeShownPicturesFrom(lastPossible, fast);
  const std::size_t first = fast ? LastCoveringStep(true) : 0;
  if (first < lastPossible) MakeShownPicturesFrom(first, false);
}

void DrawList::MakeShownPicturesFrom(std::size_t first, bool possibleCovers) {
  SDL_Rect open{0, 0, width, height};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (step.kind == Step::Kind::Clip || step.kind == Step::Kind::Clear) open = DrawableUnder(step.kind == Step::Kind::Clip ? step.area : Rect{});
    if (step.kind != Step::Kind::Triangles || !step.texture || step.texture->decoded()) continue;
    const bool possibleCover = possibleCovers && open.w == width && open.h == height && CoversScreen(step, false);
    if (!(i >= first && ShowsAnything(step, open)) && !possibleCover) continue;
    auto pixels = step.texture->pendingPixels();
    if (std::find(pendingPictures.begin(), pendingPictures.end(), pixels) == pendingPictures.end())
      pendingPictures.push_back(std::move(pixels));
  }
  MakePixelsSideBySide(pendingPictures);
}

std::optional<SDL_Rect> DrawList::ClipRectOf(Rect area) {
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return SDL_Rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width + 0.5f),
                  static_cast<int>(area.height + 0.5f)};
}

SDL_Rect DrawList::DrawableUnder(Rect area) const {
  const auto asked = ClipRectOf(area);
  if (!asked) return {0, 0, width, height};
  return Intersection({static_cast<float>(asked->x), static_cast<float>(asked->y), static_cast<float>(asked->w), static_cast<float>(asked->h)},
                      {0, 0, width, height});
}

void DrawList::ApplyClip(Rect area) {
  const auto asked = ClipRectOf(area);
  SDL_RenderSetClipRect(renderer, asked ? &*asked : nullptr);
  clip = DrawableUnder(area);
}

std::size_t DrawList::LastCoveringStep(bool readPictures) {
  // From the end, one stretch of steps under the same clip at a time: the last cover found hides
  // all before it, whose pictures are then not read to learn whether they are opaque.
  const SDL_Rect screen{0, 0, width, height};
  const auto setsClip = [](const Step& step) { return step.kind == Step::Kind::Clip || step.kind == Step::Kind::Clear; };
  std::size_t end = steps.size();
  while (end > 0) {
    std::size_t begin = end;
    while (begin > 0 && !setsClip(steps[begin - 1])) --begin;
    const SDL_Rect open = begin == 0 || steps[begin - 1].kind == Step::Kind::Clear ? screen : DrawableUnder(steps[begin - 1].area);
    if (open.w == width && open.h == height)
      for (std::size_t i = end; i-- > begin;) {
        const Step& step = steps[i];
        if (step.kind == Step::Kind::ClearRect ? Contains({step.area.x, step.area.y, step.area.width, step.area.height}, screen)
                                               : CoversScreen(step, readPictures))
          return i;
      }
    if (begin == 0) break;
    if (steps[begin - 1].kind == Step::Kind::Clear) return begin - 1;
    end = begin - 1;
  }
  return 0;
}

/// Whether some corner is not fully transparent and the triangles reach into `area`: a hidden
/// panel's pictures are then neither decoded nor blended for nothing.
bool DrawList::ShowsAnything(const Step& step, const SDL_Rect& area) const {
  const std::span<const ScreenVertex> vertices{&frameVertices[step.firstVertex], step.vertexCount};
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  bool seen = false;
  for (const ScreenVertex& v : vertices) {
    seen = seen || ToSdl(v.color).a > 0;
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  return seen && right > static_cast<float>(area.x) && left < static_cast<float>(area.x + area.w) &&
         bottom > static_cast<float>(area.y) && top < static_cast<float>(area.y + area.h);
}

std::optional<SDL_Rect> DrawList::OpaqueCover(const Step& step, bool readPicture) {
  if (step.kind != Step::Kind::Triangles) return std::nullopt;
  const auto quad = AsUprightQuad({&frameVertices[step.firstVertex], step.vertexCount}, {frameIndices.data() + step.firstIndex, step.indexCount});
  if (!quad || ToSdl(quad->color).a != 255) return std::nullopt;
  SDL_FRect target = quad->target;
  if (const Texture* texture = step.texture; texture && texture->width() > 0 && texture->height() > 0) {
    const SDL_Rect source = SourceOf(*texture, *quad);
    target = TargetOf(*texture, source, *quad, software);
    // Size first: reading a picture's pixels to learn it is opaque would decode every picture
    // drawn (or parked off the screen), and only one showing over much of the screen saves work.
    const SDL_Rect shown = Intersection(target, {0, 0, width, height});
    if (shown.w < width / 2 || shown.h < height / 2) return std::nullopt;
    if (readPicture && !blits.IsOpaque(*texture, source)) return std::nullopt;
  }
  // The whole pixels inside the quad.
  const int left = static_cast<int>(std::ceil(target.x)), top = static_cast<int>(std::ceil(target.y));
  const int right = static_cast<int>(std::floor(target.x + target.w)), bottom = static_cast<int>(std::floor(target.y + target.h));
  if (right <= left || bottom <= top) return std::nullopt;
  return SDL_Rect{left, top, right - left, bottom - top};
}

bool DrawList::CoversScreen(const Step& step, bool readPicture) {
  const auto cover = OpaqueCover(step, readPicture);
  return cover && cover->x <= 0 && cover->y <= 0 && cover->x + cover->w >= width && cover->y + cover->h >= height;
}

bool DrawList::FillAroundCover(const Step& fill, const Step* next) {
  const bool wholeScreen = fill.kind == Step::Kind::Clear ||
                           Contains({fill.area.x, fill.area.y, fill.area.width, fill.area.height}, {0, 0, width, height});
  if (!wholeScreen || !next || next->kind != Step::Kind::Triangles || !ShowsAnything(*next, clip)) return false;
  const auto cover = OpaqueCover(*next);
  if (!cover) return false;
  // A pixel in from each edge, in case the renderer rounds the picture's edges outwards.
  const SDL_Rect inner = Intersection({static_cast<float>(cover->x + 1), static_cast<float>(cover->y + 1), static_cast<float>(cover->w - 2),
                                       static_cast<float>(cover->h - 2)},
                                      {0, 0, width, height});
  if (inner.w <= 0 || inner.h <= 0) return false;
  const SDL_Rect bands[] = {{0, 0, width, inner.y},
                            {0, inner.y + inner.h, width, height - inner.y - inner.h},
                            {0, inner.y, inner.x, inner.h},
                            {inner.x + inner.w, inner.y, width - inner.x - inner.w, inner.h}};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& band : bands)
    if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer, &band);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return true;
}

void DrawList::DrawTriangles(const Step& step, bool fast) {
  const Texture* texture = step.texture;
  const bool textured = texture && texture->width() > 0 && texture->height() > 0;
  const std::span<const ScreenVertex> vertices{&frameVertices[step.firstVertex], step.vertexCount};
  const std::span<const int> indices{frameIndices.data() + step.firstIndex, step.indexCount};
  if (const auto quad = AsUprightQuad(vertices, indices)) {
    if (textured) DrawPicture(*texture, *quad, fast);
    else DrawFill(*quad, fast);
    return;
  }
  if (fast && !textured && FillOpaque(vertices, indices)) return;
  if (fast && DrawIntoScreen(textured ? texture : nullptr, vertices, indices)) return;
  SDL_Texture* sdlTexture = textured ? Uploaded(*texture) : nullptr;
  if (textured && !sdlTexture) return;
  auto& out = sdlVertices;
  out.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const ScreenVertex& v = vertices[i];
    out[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}};
  }
  SDL_RenderGeometry(renderer, sdlTexture, out.data(), static_cast<int>(out.size()), indices.empty() ? nullptr : indices.data(),
                     static_cast<int>(indices.size()));
}

namespace {

[[nodiscard]] bool OneColour(std::span<const ScreenVertex> vertices) {
  return std::all_of(vertices.begin(), vertices.end(), [&](const ScreenVertex& v) { return v.color == vertices[0].color; });
}

}  // namespace

std::optional<PixelTarget> DrawList::ClippedScreen() {
  if (!screen) return std::nullopt;
  SDL_RenderFlush(renderer);  // what SDL has queued goes under what is drawn here
  return PixelTarget{static_cast<std::uint8_t*>(screen->pixels) + static_cast<std::ptrdiff_t>(clip.y) * screen->pitch + clip.x * 4,
                     screen->pitch, clip.w, clip.h};
}

bool DrawList::FillOpaque(std::span<const ScreenVertex> vertices, std::span<const int> indices) {
  const SDL_Color c = ToSdl(vertices[0].color);
  if (!screen || indices.empty() || c.a != 255 || !OneColour(vertices)) return false;
  const std::uint8_t color[4] = {c.r, c.g, c.b, 255};
  const auto area = ClippedScreen();
  return area && FillTriangles(vertices, indices, color, *area, clip.x, clip.y);
}

bool DrawList::DrawIntoScreen(const Texture* texture, std::span<const ScreenVertex> vertices, std::span<const int> indices) {
  if (!screen || indices.empty() || !OneColour(vertices)) return false;
  const SDL_Color c = ToSdl(vertices[0].color);
  const std::uint8_t tint[4] = {c.r, c.g, c.b, c.a};
  // A plain colour is a white picture tinted.
  static constexpr std::uint8_t white[4] = {255, 255, 255, 255};
  const TrianglePicture picture = texture ? TrianglePicture{texture->pixels().data(), texture->width(), texture->height()}
                                          : TrianglePicture{white, 1, 1};
  const auto area = ClippedScreen();
  return area && DrawTexturedTriangles(vertices, indices, picture, tint, *area, clip.x, clip.y, triangleRow);
}

void DrawList::DrawFill(const UprightQuad& quad, bool fast) {
  const SDL_Color c = ToSdl(quad.color);
  // The software renderer blends a fill pixel by pixel in a generic way; a prepared picture of the
  // colour blends far faster.
  if (fast && software && c.a < 255) {
    const SDL_Rect visible = Intersection(quad.target, clip);
    if (visible.w <= 0 || visible.h <= 0) return;
    if (const auto target = LockScratch(fillScratch, visible.w, visible.h)) {
      const std::uint8_t color[4] = {c.r, c.g, c.b, 255};
      FillColor(color, *target);
      CopyScratch(fillScratch, visible, false, c.a);
      return;
    }
  }
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer, &quad.target);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SDL_Texture* DrawList::Uploaded(const Texture& texture) {
  SDL_Texture* uploaded = blits.Upload(texture);
  if (!uploaded) Log::Error(std::string("cannot upload texture '") + texture.name + "': " + SDL_GetError());
  return uploaded;
}

void DrawList::DrawPicture(const Texture& texture, const UprightQuad& quad, bool fast) {
  const SDL_Color c = ToSdl(quad.color);
  const SDL_Rect source = SourceOf(texture, quad);
  if (quad.target.w <= 0 || quad.target.h <= 0) return;
  const int flip = (quad.u0 > quad.u1 ? SDL_FLIP_HORIZONTAL : 0) | (quad.v0 < quad.v1 ? SDL_FLIP_VERTICAL : 0);
  // Blending scaled pictures is the software renderer's slowest path; opaque ones skip it.
  const bool opaqueDraw = c.a == 255 && blits.IsOpaque(texture, source);
  const SDL_FRect target = TargetOf(texture, source, quad, fast && software);
  if (fast && software) {
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    const bool tinted = !Untinted(c);
    const bool plain = width == source.w && height == source.h && !tinted && flip == 0;
    if (const auto to = plain ? ScreenPart(source, target) : std::nullopt) {
      // Straight from the texture's own pixels: the renderer never needs a copy of its own.
      const std::size_t first = (static_cast<std::size_t>(source.y + to->y - static_cast<int>(target.y)) * static_cast<std::size_t>(texture.width()) +
                                 static_cast<std::size_t>(source.x + to->x - static_cast<int>(target.x))) * 4;
      if (to->w > 0 && to->h > 0) BlendIntoScreen({texture.pixels().data() + first, texture.width() * 4}, *to, opaqueDraw, 255);
      return;
    }
    // Scaling, tinting and mirroring are slow in the renderer; a plain copy is fast.
    if (!plain) {
      constexpr int smallestCopied = 64 * 64;
      const Look look{width, height, {c.r, c.g, c.b, c.a}, flip};
      if (SDL_Texture* copy = width * height < smallestCopied ? nullptr : blits.PreparedCopyOf(texture, source, look)) {
        CopyPlain(copy, {0, 0, width, height}, target, opaqueDraw);
        return;
      }
      // The renderer stretches opaque pictures without blending fast enough itself.
      if (tinted || flip != 0 || !opaqueDraw) {
        DrawPrepared(texture, source, target, flip, c, opaqueDraw);
        return;
      }
    }
  }
  SDL_Texture* sdlTexture = Uploaded(texture);
  if (!sdlTexture) return;
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  if (opaqueDraw) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_NONE);
  SDL_RenderCopyExF(renderer, sdlTexture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdlTexture, 255);
}

void DrawList::CopyPlain(SDL_Texture* from, const SDL_Rect& area, const SDL_FRect& target, bool opaque) {
  Uint8 alpha = 255;
  const auto to = ScreenPart(area, target);
  if (to && SDL_GetTextureAlphaMod(from, &alpha) == 0) {
    if (to->w <= 0 || to->h <= 0) return;
    const SDL_Rect part{area.x + to->x - static_cast<int>(target.x), area.y + to->y - static_cast<int>(target.y), to->w, to->h};
    // Only streaming textures lock; on the software renderer that hands out their own pixels.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(from, &part, &pixels, &pitch) == 0) {
      BlendIntoScreen({static_cast<const std::uint8_t*>(pixels), pitch}, *to, opaque, alpha);
      SDL_UnlockTexture(from);
      return;
    }
  }
  SDL_SetTextureBlendMode(from, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer, from, &area, &target);
}

std::optional<SDL_Rect> DrawList::ScreenPart(const SDL_Rect& area, const SDL_FRect& target) const {
  if (!screen || target.w != static_cast<float>(area.w) || target.h != static_cast<float>(area.h) ||
      target.x != std::floor(target.x) || target.y != std::floor(target.y))
    return std::nullopt;
  return Intersection(target, clip);
}

void DrawList::BlendIntoScreen(const PixelSource& source, const SDL_Rect& to, bool opaque, Uint8 alpha) {
  SDL_RenderFlush(renderer);  // what SDL has queued goes under this
  const PixelTarget into{static_cast<std::uint8_t*>(screen->pixels) + static_cast<std::ptrdiff_t>(to.y) * screen->pitch + to.x * 4,
                         screen->pitch, to.w, to.h};
  if (opaque && alpha == 255) CopyOver(source, into);
  else BlendOver(source, into, alpha);
}

void DrawList::DrawPrepared(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, int flip, SDL_Color c,
                                   bool opaque) {
  // Only what the screen and the clip show is made.
  const SDL_Rect visible = Intersection(target, clip);
  if (visible.w <= 0 || visible.h <= 0) return;
  const auto into = LockScratch(pictureScratch, visible.w, visible.h);
  if (!into) return;
  ScaledArea area{source.x, source.y, source.w, source.h, static_cast<int>(target.w), static_cast<int>(target.h),
                  visible.x - static_cast<int>(target.x), visible.y - static_cast<int>(target.y), (flip & SDL_FLIP_HORIZONTAL) != 0,
                  (flip & SDL_FLIP_VERTICAL) != 0};
  const std::uint8_t tint[4] = {c.r, c.g, c.b, c.a};
  SampleTinted(texture.pixels().data(), texture.width(), area, tint, *into, columns);
  CopyScratch(pictureScratch, visible, opaque);
}

std::optional<PixelTarget> DrawList::LockScratch(ScratchPicture& scratch, int w, int h) {
  if (!scratch.texture || scratch.width < w || scratch.height < h) {
    if (scratch.texture) SDL_DestroyTexture(scratch.texture);
    scratch.width = std::max(scratch.width, w);
    scratch.height = std::max(scratch.height, h);
    scratch.texture = SDL_CreateTexture(renderer, scratch.format, SDL_TEXTUREACCESS_STREAMING, scratch.width, scratch.height);
    if (!scratch.texture) return std::nullopt;
  }
  const SDL_Rect r{0, 0, w, h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch.texture, &r, &pixels, &pitch) != 0) return std::nullopt;
  return PixelTarget{static_cast<std::uint8_t*>(pixels), pitch, w, h};
}

void DrawList::CopyScratch(ScratchPicture& scratch, const SDL_Rect& to, bool opaque, Uint8 alpha) {
  SDL_UnlockTexture(scratch.texture);
  SDL_SetTextureAlphaMod(scratch.texture, alpha);
  CopyPlain(scratch.texture, {0, 0, to.w, to.h},
            {static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w), static_cast<float>(to.h)}, opaque);
}

}  // namespace engine
