#pragma once
// The blit cache: each texture's copy uploaded to one renderer, which of its rectangles are opaque,
// and the scaled, tinted and mirrored copies that let a software renderer draw a picture as a plain
// copy. A texture keeps its upload after the cache is gone; it is then let go without touching SDL,
// whose renderer took its textures with it.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/Texture.h"

namespace engine {

/// How a prepared copy of a picture's rectangle looks: its size, tint and mirroring.
struct Look {
  int width = 0, height = 0;
  std::array<std::uint8_t, 4> tint{};
  int flip = 0;
  bool operator==(const Look&) const = default;
};

struct UploadedTexture;

class BlitCache {
 public:
  explicit BlitCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  BlitCache(const BlitCache&) = delete;
  BlitCache& operator=(const BlitCache&) = delete;

  /// The texture as uploaded to this cache's renderer, uploaded again when it changed; null when
  /// SDL cannot make it. Only draws that go through SDL need it: a software renderer's screen
  /// takes unscaled pictures from the texture's own pixels, so most pictures are never held twice.
  [[nodiscard]] SDL_Texture* Upload(const Texture& texture);
  /// `area` of the uploaded `texture` as `look` has it, in the top-left look.width x look.height
  /// pixels of the picture returned, made when it is asked for again in this frame or the next;
  /// null until then. A look not asked for since the last frame is dropped,
  /// since a tween asks for a new size or tint every frame.
  [[nodiscard]] SDL_Texture* PreparedCopyOf(const Texture& texture, const SDL_Rect& area, const Look& look);
  /// Whether the pixels of `area` of the texture are all opaque, remembered until it changes.
  [[nodiscard]] bool IsOpaque(const Texture& texture, const SDL_Rect& area);
  /// Counts frames, for dropping the prepared copies no longer asked for.
  void NewFrame() { ++frame_; }

 private:
  /// What this cache keeps of the texture, begun afresh when the texture changed.
  [[nodiscard]] UploadedTexture& Record(const Texture& texture);
  /// Makes the copy in the top-left corner of `into` (a picture at least of the look's size) when
  /// given, else in a new picture.
  [[nodiscard]] SDL_Texture* MakePreparedCopy(const Texture& texture, const SDL_Rect& area, const Look& look, SDL_Texture* into);

  SDL_Renderer* renderer_;
  // Uploads made here hold a weak reference to this: one whose cache is gone frees nothing, and
  // one made by another cache is made again.
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
  std::vector<int> columns_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
