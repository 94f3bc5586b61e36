#include "engine/platform/Display.h"
#include "engine/platform/BlitCache.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/X11Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Image.h"
#include "engine/platform/Input.h"
#include "engine/platform/PicturePreparation.h"

namespace engine {
namespace {

/// A picture reused for pictures made just before they are drawn, grown as needed.
struct ScratchPicture {
  Uint32 format;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

struct UprightQuad;

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

/// One step of a frame, kept until the frame is shown or read, so that whatever a later opaque
/// picture covers entirely can be left undrawn.
struct Display::Step {
  enum class Kind { Clear, ClearRect, Clip, Triangles };
  Kind kind = Kind::Clear;
  Color color;
  Rect area;  // ClearRect, Clip
  const Texture* texture = nullptr;
  std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

struct Display::Native {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  std::unique_ptr<BlitCache> blits;  // while open
  bool software = false;  // the renderer scales and blends on the CPU
  bool videoInitialised = false;
  Texture lastFrame;               // window mode, when capturing
  EventPump events;
  int width = 0, height = 0;
  SDL_Rect clip{};  // where drawing goes now: the clip rectangle, or the whole screen
  // The frame's steps, and every quad's and triangle's corners in one buffer, reused from frame to frame.
  std::vector<Step> steps;
  std::vector<ScreenVertex> frameVertices;
  std::vector<int> frameIndices;
  std::vector<SDL_Vertex> sdlVertices;
  // Pictures prepared for a plain copy are made here, one after another; fills in a picture
  // without alpha, which the renderer blends at one alpha far faster than alpha pixel by pixel.
  ScratchPicture pictureScratch{SDL_PIXELFORMAT_RGBA32};
  ScratchPicture fillScratch{SDL_PIXELFORMAT_XBGR8888};
  std::vector<int> columns;

  /// Draws the steps recorded since the last flush, from the last one that covers the whole
  /// screen on (with `fast`), and forgets them.
  void Flush(bool fast);
  /// The clip rectangle SDL is given for `area`; none when the area is empty (no clip).
  [[nodiscard]] static std::optional<SDL_Rect> ClipRectOf(Rect area);
  /// What of the screen a clip of `area` leaves drawable.
  [[nodiscard]] SDL_Rect DrawableUnder(Rect area) const;
  void ApplyClip(Rect area);
  [[nodiscard]] std::size_t LastCoveringStep();
  /// Whether the step draws an opaque picture or colour over the whole screen.
  [[nodiscard]] bool CoversScreen(const Step& step);
  [[nodiscard]] bool ShowsAnything(const Step& step) const;
  void DrawTriangles(const Step& step, bool fast);
  void DrawFill(const UprightQuad& quad, bool fast);
  void DrawPicture(const Texture& texture, SDL_Texture* sdlTexture, const UprightQuad& quad, bool fast);
  /// Draws `source` of `texture` scaled to `target`, mirrored and tinted, as a plain copy of a
  /// prepared picture of the part that shows.
  void DrawPrepared(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, int flip, SDL_Color c, bool opaque);
  /// A scratch picture's top-left `w` x `h` pixels, locked for writing; CopyScratch draws them
  /// at `alpha`.
  [[nodiscard]] std::optional<PixelTarget> LockScratch(ScratchPicture& scratch, int w, int h);
  void CopyScratch(ScratchPicture& scratch, const SDL_Rect& to, bool opaque, Uint8 alpha = 255);
  /// Copies `area` of a picture made ready for drawing as it is.
  void CopyPlain(SDL_Texture* from, const SDL_Rect& area, const SDL_FRect& target, bool opaque);

  ~Native() {
    blits.reset();  // before the renderer, which takes the uploads with it
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void ReadInto(Texture& out, int w, int h) const {
    out.Resize(w, h);
    if (surface) {
      SDL_LockSurface(surface);
      for (int y = 0; y < h; ++y)
        std::memcpy(&out.mutablePixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4],
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(w) * 4);
      SDL_UnlockSurface(surface);
    } else {
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.mutablePixels().data(), w * 4);
    }
    out.Apply();
  }
};

Display::Display(World& world) : world_(world) {}

Display::~Display() { Close(); }

bool Display::VideoAvailable(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  // Without a display server SDL falls back to drivers that show nothing; only a deliberate
  // SDL_VIDEODRIVER choice of them counts as a display.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(chosen && *chosen)) {
    if (why) *why = "no X11 or Wayland display found";
    return false;
  }
  return true;
}

void Display::Open(const DisplayOptions& options) {
  Close();
  if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384)
    throw DisplayError("bad display size " + std::to_string(options.width) + "x" + std::to_string(options.height));
  auto native = std::make_unique<Native>();
  if (options.headless) {
    native->surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!native->surface) throw DisplayError(std::string("cannot make the offscreen surface: ") + SDL_GetError());
    native->renderer = SDL_CreateSoftwareRenderer(native->surface);
    if (!native->renderer) throw DisplayError(std::string("cannot make the software renderer: ") + SDL_GetError());
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw DisplayError(std::string("no display available (") + SDL_GetError() + "); run with --headless");
    native->videoInitialised = true;
    native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                      options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!native->window) throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    native->renderer = SDL_CreateRenderer(native->window, -1, flags);
    if (!native->renderer) native->renderer = SDL_CreateRenderer(native->window, -1, SDL_RENDERER_SOFTWARE);
    if (!native->renderer) throw DisplayError(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_StartTextInput();
  }
  SDL_SetRenderDrawBlendMode(native->renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  native->software = SDL_GetRendererInfo(native->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  native->blits = std::make_unique<BlitCache>(native->renderer);
  native->width = options.width;
  native->height = options.height;
  SDL_GetRendererOutputSize(native->renderer, &native->width, &native->height);
  native->clip = {0, 0, native->width, native->height};
  width_ = native->width;
  height_ = native->height;
  options_ = options;
  native_ = std::move(native);
  quitRequested_ = false;
  Input& input = world_.Service<Input>();
  if (!options.headless) input.eventSource = [this, &input] { PumpEvents(input); };
}

void Display::Close() {
  if (!native_) return;
  if (Input* input = world_.FindService<Input>()) input->eventSource = nullptr;
  native_.reset();
}

bool Display::isOpen() const { return native_ != nullptr; }

unsigned long Display::nativeWindowId() const { return native_ ? X11WindowOf(native_->window) : 0; }

std::optional<Rect> Display::windowBounds() const {
  if (!native_ || !native_->window) return std::nullopt;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(native_->window, &x, &y);
  SDL_GetWindowSize(native_->window, &w, &h);
  return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

namespace {

/// An upright rectangle of one colour (the common case of sprites and widgets), which the
/// renderer can fill or blit far faster than it rasterises triangles.
struct UprightQuad {
  SDL_FRect target;
  float u0, v0, u1, v1;  // at the target's left, top, right and bottom edges
  Color color;
};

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

void Display::Clear(Color color) {
  if (native_) native_->steps.push_back({Step::Kind::Clear, color});
}

void Display::ClearRect(Rect area, Color color) {
  if (native_) native_->steps.push_back({Step::Kind::ClearRect, color, area});
}

void Display::SetClip(Rect area) {
  if (native_) native_->steps.push_back({Step::Kind::Clip, {}, area});
}

void Display::DrawTriangles(const Texture* texture, const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices) {
  if (!native_ || vertices.empty()) return;
  Native& n = *native_;
  n.steps.push_back({Step::Kind::Triangles, {}, {}, texture, n.frameVertices.size(), vertices.size(), n.frameIndices.size(),
                     indices.size()});
  n.frameVertices.insert(n.frameVertices.end(), vertices.begin(), vertices.end());
  n.frameIndices.insert(n.frameIndices.end(), indices.begin(), indices.end());
}

void Display::Native::Flush(bool fast) {
  if (steps.empty()) return;
  blits->NewFrame();
  const std::size_t first = fast ? LastCoveringStep() : 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    // Clips hold for what follows, drawn or not.
    if (step.kind == Step::Kind::Clip || step.kind == Step::Kind::Clear) ApplyClip(step.kind == Step::Kind::Clip ? step.area : Rect{});
    if (i < first) continue;
    switch (step.kind) {
      case Step::Kind::Clip: break;
      case Step::Kind::Clear: {
        const SDL_Color c = ToSdl(step.color);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
        break;
      }
      case Step::Kind::ClearRect: {
        const SDL_Color c = ToSdl(step.color);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect r{step.area.x, step.area.y, step.area.width, step.area.height};
        SDL_RenderFillRectF(renderer, &r);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        break;
      }
      case Step::Kind::Triangles:
        if (ShowsAnything(step)) DrawTriangles(step, fast);
        break;
    }
  }
  steps.clear();
  frameVertices.clear();
  frameIndices.clear();
}

std::optional<SDL_Rect> Display::Native::ClipRectOf(Rect area) {
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return SDL_Rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width + 0.5f),
                  static_cast<int>(area.height + 0.5f)};
}

SDL_Rect Display::Native::DrawableUnder(Rect area) const {
  const auto asked = ClipRectOf(area);
  if (!asked) return {0, 0, width, height};
  return Intersection({static_cast<float>(asked->x), static_cast<float>(asked->y), static_cast<float>(asked->w), static_cast<float>(asked->h)},
                      {0, 0, width, height});
}

void Display::Native::ApplyClip(Rect area) {
  const auto asked = ClipRectOf(area);
  SDL_RenderSetClipRect(renderer, asked ? &*asked : nullptr);
  clip = DrawableUnder(area);
}

std::size_t Display::Native::LastCoveringStep() {
  const SDL_Rect screen{0, 0, width, height};
  SDL_Rect open = screen;  // what the clip leaves drawable
  std::size_t last = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    switch (step.kind) {
      case Step::Kind::Clear: open = screen; last = i; break;
      case Step::Kind::Clip: open = DrawableUnder(step.area); break;
      case Step::Kind::ClearRect:
        if (open.w == width && open.h == height && Contains({step.area.x, step.area.y, step.area.width, step.area.height}, screen)) last = i;
        break;
      case Step::Kind::Triangles:
        if (open.w == width && open.h == height && CoversScreen(step)) last = i;
        break;
    }
  }
  return last;
}

/// Whether some corner is not fully transparent and the triangles reach into the clip: a hidden
/// panel's pictures are then neither decoded nor blended for nothing.
bool Display::Native::ShowsAnything(const Step& step) const {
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
  return seen && right > static_cast<float>(clip.x) && left < static_cast<float>(clip.x + clip.w) &&
         bottom > static_cast<float>(clip.y) && top < static_cast<float>(clip.y + clip.h);
}

bool Display::Native::CoversScreen(const Step& step) {
  const auto quad = AsUprightQuad({&frameVertices[step.firstVertex], step.vertexCount}, {frameIndices.data() + step.firstIndex, step.indexCount});
  if (!quad || ToSdl(quad->color).a != 255) return false;
  const SDL_Rect screen{0, 0, width, height};
  const Texture* texture = step.texture;
  if (!texture || texture->width() == 0 || texture->height() == 0) return Contains(quad->target, screen);
  // Size first: reading a picture's pixels to learn it is opaque would decode every picture drawn.
  const SDL_Rect source = SourceOf(*texture, *quad);
  if (!Contains(TargetOf(*texture, source, *quad, software), screen)) return false;
  return blits->Upload(*texture) && BlitCache::IsOpaque(*texture, source);
}

void Display::Native::DrawTriangles(const Step& step, bool fast) {
  const Texture* texture = step.texture;
  SDL_Texture* sdlTexture = nullptr;
  if (texture && texture->width() > 0 && texture->height() > 0) {
    sdlTexture = blits->Upload(*texture);
    if (!sdlTexture) {
      Log::Error(std::string("cannot upload texture '") + texture->name + "': " + SDL_GetError());
      return;
    }
  }
  const std::span<const ScreenVertex> vertices{&frameVertices[step.firstVertex], step.vertexCount};
  const std::span<const int> indices{frameIndices.data() + step.firstIndex, step.indexCount};
  if (const auto quad = AsUprightQuad(vertices, indices)) {
    if (sdlTexture) DrawPicture(*texture, sdlTexture, *quad, fast);
    else DrawFill(*quad, fast);
    return;
  }
  auto& out = sdlVertices;
  out.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const ScreenVertex& v = vertices[i];
    out[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}};
  }
  SDL_RenderGeometry(renderer, sdlTexture, out.data(), static_cast<int>(out.size()), indices.empty() ? nullptr : indices.data(),
                     static_cast<int>(indices.size()));
}

void Display::Native::DrawFill(const UprightQuad& quad, bool fast) {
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

void Display::Native::DrawPicture(const Texture& texture, SDL_Texture* sdlTexture, const UprightQuad& quad, bool fast) {
  const SDL_Color c = ToSdl(quad.color);
  const SDL_Rect source = SourceOf(texture, quad);
  if (quad.target.w <= 0 || quad.target.h <= 0) return;
  const int flip = (quad.u0 > quad.u1 ? SDL_FLIP_HORIZONTAL : 0) | (quad.v0 < quad.v1 ? SDL_FLIP_VERTICAL : 0);
  // Blending scaled pictures is the software renderer's slowest path; opaque ones skip it.
  const bool opaqueDraw = c.a == 255 && BlitCache::IsOpaque(texture, source);
  const SDL_FRect target = TargetOf(texture, source, quad, fast && software);
  if (fast && software) {
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    const bool tinted = !Untinted(c);
    const bool plain = width == source.w && height == source.h && !tinted && flip == 0;
    // Scaling, tinting and mirroring are slow in the renderer; a plain copy is fast.
    if (!plain) {
      constexpr int smallestCopied = 64 * 64;
      const Look look{width, height, {c.r, c.g, c.b, c.a}, flip};
      if (SDL_Texture* copy = width * height < smallestCopied ? nullptr : blits->PreparedCopyOf(texture, source, look)) {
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
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  if (opaqueDraw) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_NONE);
  SDL_RenderCopyExF(renderer, sdlTexture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdlTexture, 255);
}

void Display::Native::CopyPlain(SDL_Texture* from, const SDL_Rect& area, const SDL_FRect& target, bool opaque) {
  SDL_SetTextureBlendMode(from, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer, from, &area, &target);
}

void Display::Native::DrawPrepared(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, int flip, SDL_Color c,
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

std::optional<PixelTarget> Display::Native::LockScratch(ScratchPicture& scratch, int w, int h) {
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

void Display::Native::CopyScratch(ScratchPicture& scratch, const SDL_Rect& to, bool opaque, Uint8 alpha) {
  SDL_UnlockTexture(scratch.texture);
  SDL_SetTextureAlphaMod(scratch.texture, alpha);
  CopyPlain(scratch.texture, {0, 0, to.w, to.h},
            {static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w), static_cast<float>(to.h)}, opaque);
}

void Display::Present() {
  if (!native_) return;
  native_->Flush(fastPictures);
  if (native_->window) {
    if (captureFrames) native_->ReadInto(native_->lastFrame, width_, height_);
    SDL_RenderPresent(native_->renderer);
  } else {
    SDL_RenderFlush(native_->renderer);
  }
}

Texture Display::CaptureFrame() const {
  if (!native_) throw DisplayError("no display is open");
  if (native_->surface) {
    native_->Flush(fastPictures);
    SDL_RenderFlush(native_->renderer);
    Texture frame;
    native_->ReadInto(frame, width_, height_);
    return frame;
  }
  if (native_->lastFrame.width() == 0) throw DisplayError("no frame has been captured (frame capture is off)");
  return native_->lastFrame;
}

Color Display::ReadPixel(int x, int y) const {
  const Texture frame = CaptureFrame();
  return frame.GetPixel(x, frame.height() - 1 - y);
}

void Display::SaveScreenshot(const std::filesystem::path& file) const {
  try {
    WritePng(CaptureFrame(), file);
  } catch (const AssetError& e) {
    throw DisplayError(e.what());
  }
}

bool Display::PumpEvents(Input& input) {
  if (!native_ || !native_->window) return !quitRequested_;
  if (native_->events.Pump(native_->window, native_->renderer, width_, height_, input)) quitRequested_ = true;
  native_->width = width_;
  native_->height = height_;
  return !quitRequested_;
}

}  // namespace engine
