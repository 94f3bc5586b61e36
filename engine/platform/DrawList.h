#pragma once
// The draw list: a frame's clears, clips and triangles, recorded until the frame is shown or read
// and then drawn from the last step that covers the whole screen with something opaque, so that
// what it hides is never drawn. Upright quads go the renderer's fast ways (fills, copies, and on a
// software renderer pictures prepared through the blit cache).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/BlitCache.h"
#include "engine/platform/PicturePreparation.h"
#include "engine/platform/PixelBlend.h"
#include "engine/platform/ScreenVertex.h"
#include "engine/platform/Texture.h"

namespace engine {

struct UprightQuad;

class DrawList {
 public:
  /// Draws with `renderer`, whose output is `width` x `height`; `software`: it scales and blends
  /// on the CPU. `screen`, when given, is the RGBA surface the software renderer draws into, which
  /// unscaled copies then blend into themselves.
  DrawList(SDL_Renderer* renderer, bool software, int width, int height, SDL_Surface* screen = nullptr);
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  void Clear(Color color);
  void ClearRect(Rect area, Color color);
  void SetClip(Rect area);
  /// Records triangles; the texture must live until the next Flush.
  void AddTriangles(const Texture* texture, const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices);
  /// Draws the steps recorded since the last flush onto a `width` x `height` output, from the last
  /// one that covers the whole screen on (with `fast`), and forgets them.
  void Flush(bool fast, int width, int height);
  /// Makes the not yet decoded pictures that a Flush with `fast` will show side by side, rather
  /// than one after another as it reaches them; with them, those that could cover the whole
  /// screen, which the Flush reads to learn whether they do.
  void MakeShownPictures(bool fast);

 private:
  /// One step of a frame, kept until the frame is shown or read.
  struct Step {
    enum class Kind { Clear, ClearRect, Clip, Triangles };
    Kind kind = Kind::Clear;
    Color color;
    Rect area;  // ClearRect, Clip
    const Texture* texture = nullptr;
    std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };
  /// A picture reused for pictures made just before they are drawn, grown as needed.
  struct ScratchPicture {
    Uint32 format;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  /// The clip rectangle SDL is given for `area`; none when the area is empty (no clip).
  [[nodiscard]] static std::optional<SDL_Rect> ClipRectOf(Rect area);
  /// What of the screen a clip of `area` leaves drawable.
  [[nodiscard]] SDL_Rect DrawableUnder(Rect area) const;
  void ApplyClip(Rect area);
  /// The last step that covers the whole screen with something opaque; without `readPictures`,
  /// a picture counts as opaque unread.
  [[nodiscard]] std::size_t LastCoveringStep(bool readPictures);
  /// Makes side by side the undecoded pictures that steps from `first` on show, and with
  /// `possibleCovers` those that could cover the screen (LastCoveringStep would read them).
  void MakeShownPicturesFrom(std::size_t first, bool possibleCovers);
  /// The whole screen pixels a step paints opaque, when it is one large upright quad of an opaque
  /// picture or colour.
  [[nodiscard]] std::optional<SDL_Rect> OpaqueCover(const Step& step, bool readPicture = true);
  /// Whether the step draws an opaque picture or colour over the whole screen.
  [[nodiscard]] bool CoversScreen(const Step& step, bool readPicture);
  /// Fills only what the next step leaves uncovered of a whole-screen fill, in the colour set;
  /// false (nothing drawn) when the fill is no whole-screen one or the next step covers too little.
  [[nodiscard]] bool FillAroundCover(const Step& fill, const Step* next);
  [[nodiscard]] bool ShowsAnything(const Step& step, const SDL_Rect& area) const;
  void DrawTriangles(const Step& step, bool fast);
  /// Fills triangles of one opaque colour straight into the screen surface; false (nothing drawn)
  /// when there is no surface or the triangles are not so.
  [[nodiscard]] bool FillOpaque(std::span<const ScreenVertex> vertices, std::span<const int> indices);
  /// Draws triangles of one colour, textured when `texture` is set, straight into the screen
  /// surface; false (nothing drawn) when there is no surface or the corners differ in colour.
  [[nodiscard]] bool DrawIntoScreen(const Texture* texture, std::span<const ScreenVertex> vertices, std::span<const int> indices);
  /// The part of the screen surface the clip leaves, once what SDL has queued is drawn; none
  /// without a surface.
  [[nodiscard]] std::optional<PixelTarget> ClippedScreen();
  void DrawFill(const UprightQuad& quad, bool fast);
  void DrawPicture(const Texture& texture, const UprightQuad& quad, bool fast);
  /// The texture as SDL has it, for the draws that go through SDL; null (and logged) when SDL
  /// cannot make it.
  [[nodiscard]] SDL_Texture* Uploaded(const Texture& texture);
  /// Draws `source` of `texture` scaled to `target`, mirrored and tinted, as a plain copy of a
  /// prepared picture of the part that shows.
  void DrawPrepared(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, int flip, SDL_Color c, bool opaque);
  /// A scratch picture's top-left `w` x `h` pixels, locked for writing; CopyScratch draws them
  /// at `alpha`.
  [[nodiscard]] std::optional<PixelTarget> LockScratch(ScratchPicture& scratch, int w, int h);
  void CopyScratch(ScratchPicture& scratch, const SDL_Rect& to, bool opaque, Uint8 alpha = 255);
  /// Copies `area` of a picture made ready for drawing as it is.
  void CopyPlain(SDL_Texture* from, const SDL_Rect& area, const SDL_FRect& target, bool opaque);
  /// Where an unscaled copy of `area` to `target` lands on the screen surface, clipped (maybe
  /// empty); none when it cannot go there directly: no surface, or a scaled or off-pixel copy.
  [[nodiscard]] std::optional<SDL_Rect> ScreenPart(const SDL_Rect& area, const SDL_FRect& target) const;
  /// Blends `source` (its pixels for `to`) into `to` of the screen surface at `alpha`.
  void BlendIntoScreen(const PixelSource& source, const SDL_Rect& to, bool opaque, Uint8 alpha);

  SDL_Renderer* renderer;
  bool software;
  int width, height;
  SDL_Surface* screen;
  BlitCache blits;
  SDL_Rect clip;  // where drawing goes now: the clip rectangle, or the whole screen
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
  std::vector<std::uint8_t> triangleRow;  // a textured triangle's row of pixels before blending
  std::vector<std::shared_ptr<DeferredPixels>> pendingPictures;
};

}  // namespace engine
