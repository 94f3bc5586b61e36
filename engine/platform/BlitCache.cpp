#include "engine/platform/BlitCache.h"

#include <algorithm>
#include <utility>

#include "engine/platform/PicturePreparation.h"

namespace engine {

/// A rectangle of a texture scaled, tinted and mirrored once, so that drawing it again that way is
/// a plain copy instead of the software renderer's per-pixel scaling and tinting.
struct PreparedCopy {
  std::array<int, 4> source{};
  Look look;
  SDL_Texture* texture = nullptr;  // made when asked for a second time
  std::uint64_t lastAsked = 0;     // frame
};

struct UploadedTexture {
  std::weak_ptr<const int> cache;  // expired once the cache, and so its renderer, is gone
  SDL_Texture* texture = nullptr;  // made when a draw needs SDL to have the picture
  bool textureStale = true;        // the picture changed since it was last copied into `texture`
  /// Whether each source rectangle drawn so far is fully opaque (then it needs no blending); a
  /// picture has few, and the list keeps its storage when the picture changes.
  std::vector<std::pair<std::array<int, 4>, bool>> opaqueRegions;
  std::vector<PreparedCopy> preparedCopies;
  // Pictures of copies no longer asked for, made again for the next copy of their size: a fade
  // asks for a new tint of one size every few frames.
  std::vector<SDL_Texture*> spareCopies;
  ~UploadedTexture() { DropPreparedCopies(); Destroy(texture); }
  void DropPreparedCopies() {
    for (PreparedCopy& copy : preparedCopies) Destroy(copy.texture);
    preparedCopies.clear();
    for (SDL_Texture* spare : spareCopies) Destroy(spare);
    spareCopies.clear();
  }
  /// Keeps a dropped copy's picture for reuse, a few at most.
  void Spare(SDL_Texture* t) {
    constexpr std::size_t kept = 4;
    if (!t) return;
    if (spareCopies.size() < kept) spareCopies.push_back(t);
    else Destroy(t);
  }
  /// The smallest kept picture of at least `width` x `height` (a copy is drawn from its top-left
  /// corner), taken from the spares; null when there is none. A picture scaled by a tween settles
  /// on sizes a little apart.
  [[nodiscard]] SDL_Texture* TakeSpare(int width, int height) {
    std::size_t best = spareCopies.size();
    long long bestArea = 0;
    for (std::size_t i = 0; i < spareCopies.size(); ++i) {
      int w = 0, h = 0;
      if (SDL_QueryTexture(spareCopies[i], nullptr, nullptr, &w, &h) != 0 || w < width || h < height) continue;
      const long long area = static_cast<long long>(w) * h;
      if (best == spareCopies.size() || area < bestArea) {
        best = i;
        bestArea = area;
      }
    }
    if (best == spareCopies.size()) return nullptr;
    SDL_Texture* spare = spareCopies[best];
    spareCopies.erase(spareCopies.begin() + static_cast<std::ptrdiff_t>(best));
    return spare;
  }
  void Destroy(SDL_Texture* t) const {
    if (t && !cache.expired()) SDL_DestroyTexture(t);
  }
  [[nodiscard]] bool MadeBy(const std::shared_ptr<const int>& life) const {
    return !cache.owner_before(life) && !life.owner_before(cache);
  }
};

UploadedTexture& BlitCache::Record(const Texture& texture) {
  auto* record = static_cast<UploadedTexture*>(texture.native.get());
  if (!record || !record->MadeBy(life_)) {
    auto fresh = std::make_shared<UploadedTexture>();
    fresh->cache = life_;
    texture.native = fresh;
    texture.nativeRevision = 0;
    record = fresh.get();
  }
  if (texture.nativeRevision != texture.revision()) {
    texture.nativeRevision = texture.revision();
    record->textureStale = true;
    record->opaqueRegions.clear();
    record->DropPreparedCopies();
  }
  return *record;
}

SDL_Texture* BlitCache::Upload(const Texture& texture) {
  UploadedTexture& record = Record(texture);
  if (!record.texture) {
    record.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
    if (!record.texture) return nullptr;
    SDL_SetTextureBlendMode(record.texture, SDL_BLENDMODE_BLEND);
  }
  if (record.textureStale) {
    SDL_UpdateTexture(record.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    record.textureStale = false;
  }
  return record.texture;
}

SDL_Texture* BlitCache::PreparedCopyOf(const Texture& texture, const SDL_Rect& area, const Look& look) {
  UploadedTexture* uploaded = &Record(texture);
  auto& copies = uploaded->preparedCopies;
  for (std::size_t i = copies.size(); i-- > 0;)
    if (copies[i].lastAsked + 1 < frame_) {
      uploaded->Spare(copies[i].texture);
      copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
    }
  const std::array<int, 4> key{area.x, area.y, area.w, area.h};
  auto copy = std::find_if(copies.begin(), copies.end(), [&](const PreparedCopy& c) { return c.source == key && c.look == look; });
  if (copy == copies.end()) {
    copies.push_back({key, look, nullptr, frame_});
    return nullptr;
  }
  copy->lastAsked = frame_;
  if (!copy->texture) copy->texture = MakePreparedCopy(texture, area, look, uploaded->TakeSpare(look.width, look.height));
  return copy->texture;
}

SDL_Texture* BlitCache::MakePreparedCopy(const Texture& texture, const SDL_Rect& area, const Look& look, SDL_Texture* into) {
  SDL_Texture* made = into ? into : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, look.width, look.height);
  void* pixels = nullptr;
  int pitch = 0;
  const SDL_Rect drawn{0, 0, look.width, look.height};
  if (!made || SDL_LockTexture(made, &drawn, &pixels, &pitch) != 0) return made;
  const ScaledArea scaled{area.x, area.y, area.w, area.h, look.width, look.height, 0, 0, (look.flip & SDL_FLIP_HORIZONTAL) != 0,
                          (look.flip & SDL_FLIP_VERTICAL) != 0};
  SampleTinted(texture.pixels().data(), texture.width(), scaled, look.tint.data(),
               {static_cast<std::uint8_t*>(pixels), pitch, look.width, look.height}, columns_);
  SDL_UnlockTexture(made);
  return made;
}

bool BlitCache::IsOpaque(const Texture& texture, const SDL_Rect& area) {
  UploadedTexture* uploaded = &Record(texture);
  const std::array<int, 4> key{area.x, area.y, area.w, area.h};
  auto& regions = uploaded->opaqueRegions;
  const auto known = std::find_if(regions.begin(), regions.end(), [&](const auto& region) { return region.first == key; });
  if (known != regions.end()) return known->second;
  const auto& pixels = texture.pixels();
  bool opaque = true;
  for (int y = std::max(0, area.y); y < std::min(texture.height(), area.y + area.h) && opaque; ++y)
    for (int x = std::max(0, area.x); x < std::min(texture.width(), area.x + area.w) && opaque; ++x)
      opaque = pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) + static_cast<std::size_t>(x)) * 4 + 3] == 255;
  regions.emplace_back(key, opaque);
  return opaque;
}

}  // namespace engine
