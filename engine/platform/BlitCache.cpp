#include "engine/platform/BlitCache.h"

#include <algorithm>
#include <map>

#include "engine/platform/PicturePreparation.h"

namespace engine {
namespace {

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
  SDL_Texture* texture = nullptr;
  /// Whether each source rectangle drawn so far is fully opaque (then it needs no blending).
  std::map<std::array<int, 4>, bool> opaqueRegions;
  std::vector<PreparedCopy> preparedCopies;
  ~UploadedTexture() { DropPreparedCopies(); Destroy(texture); }
  void DropPreparedCopies() {
    for (PreparedCopy& copy : preparedCopies) Destroy(copy.texture);
    preparedCopies.clear();
  }
  void Destroy(SDL_Texture* t) const {
    if (t && !cache.expired()) SDL_DestroyTexture(t);
  }
  [[nodiscard]] bool MadeBy(const std::shared_ptr<const int>& life) const {
    return !cache.owner_before(life) && !life.owner_before(cache);
  }
};

}  // namespace

BlitCache::BlitCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // A software renderer's streaming texture locks to its own pixels, which the draw list then
  // copies into the screen itself; elsewhere a streaming texture would keep a second copy.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) uploadAccess_ = SDL_TEXTUREACCESS_STREAMING;
}

SDL_Texture* BlitCache::Upload(const Texture& texture) {
  auto* uploaded = static_cast<UploadedTexture*>(texture.native.get());
  if (!uploaded || !uploaded->MadeBy(life_)) {
    auto fresh = std::make_shared<UploadedTexture>();
    fresh->cache = life_;
    fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, uploadAccess_, texture.width(),
                                       texture.height());
    if (!fresh->texture) return nullptr;
    SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
    texture.native = fresh;
    texture.nativeRevision = 0;
    uploaded = fresh.get();
  }
  if (texture.nativeRevision != texture.revision()) {
    SDL_UpdateTexture(uploaded->texture, nullptr, texture.pixels().data(), texture.width() * 4);
    texture.nativeRevision = texture.revision();
    uploaded->opaqueRegions.clear();
    uploaded->DropPreparedCopies();
  }
  return uploaded->texture;
}

SDL_Texture* BlitCache::PreparedCopyOf(const Texture& texture, const SDL_Rect& area, const Look& look) {
  auto* uploaded = static_cast<UploadedTexture*>(texture.native.get());
  if (!uploaded) return nullptr;
  auto& copies = uploaded->preparedCopies;
  for (std::size_t i = copies.size(); i-- > 0;)
    if (copies[i].lastAsked + 1 < frame_) {
      uploaded->Destroy(copies[i].texture);
      copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
    }
  const std::array<int, 4> key{area.x, area.y, area.w, area.h};
  auto copy = std::find_if(copies.begin(), copies.end(), [&](const PreparedCopy& c) { return c.source == key && c.look == look; });
  if (copy == copies.end()) {
    copies.push_back({key, look, nullptr, frame_});
    return nullptr;
  }
  copy->lastAsked = frame_;
  if (!copy->texture) copy->texture = MakePreparedCopy(texture, area, look);
  return copy->texture;
}

SDL_Texture* BlitCache::MakePreparedCopy(const Texture& texture, const SDL_Rect& area, const Look& look) {
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, look.width, look.height);
  void* pixels = nullptr;
  int pitch = 0;
  if (!made || SDL_LockTexture(made, nullptr, &pixels, &pitch) != 0) return made;
  const ScaledArea scaled{area.x, area.y, area.w, area.h, look.width, look.height, 0, 0, (look.flip & SDL_FLIP_HORIZONTAL) != 0,
                          (look.flip & SDL_FLIP_VERTICAL) != 0};
  SampleTinted(texture.pixels().data(), texture.width(), scaled, look.tint.data(),
               {static_cast<std::uint8_t*>(pixels), pitch, look.width, look.height}, columns_);
  SDL_UnlockTexture(made);
  return made;
}

bool BlitCache::IsOpaque(const Texture& texture, const SDL_Rect& area) {
  auto* uploaded = static_cast<UploadedTexture*>(texture.native.get());
  if (!uploaded) return false;
  const std::array<int, 4> key{area.x, area.y, area.w, area.h};
  auto [entry, added] = uploaded->opaqueRegions.try_emplace(key, true);
  if (added) {
    const auto& pixels = texture.pixels();
    for (int y = std::max(0, area.y); y < std::min(texture.height(), area.y + area.h) && entry->second; ++y)
      for (int x = std::max(0, area.x); x < std::min(texture.width(), area.x + area.w) && entry->second; ++x)
        entry->second = pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) + static_cast<std::size_t>(x)) * 4 + 3] == 255;
  }
  return entry->second;
}

}  // namespace engine
