#pragma once
// Sprites: a picture, or a named slice of a sprite sheet (a picture plus a JSON list of slices).
//
// A sheet "Sheets/Widgets" is the picture Sheets/Widgets.png and Sheets/Widgets.sheet.json:
//   {"pixelsPerUnit": 100,
//    "slices": [{"name": "Button", "rect": [x, y, w, h], "border": [l, r, t, b], "pivot": [0.5, 0.5]}]}
// where rect is in pixels from the picture's top-left. The resource path "Sheets/Widgets#Button"
// names a slice; a path without '#' is the whole picture.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Texture.h"

namespace engine {

class World;
class Resources;

/// A rectangle of a texture to draw, with its nine-slice border and pivot.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect rect;             // pixels, from the texture's top-left
  Vector4 border;        // left, right, top, bottom in pixels, for sliced drawing
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  /// The sprite's size in world units.
  [[nodiscard]] Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

/// A picture cut into named slices.
struct SpriteSheet {
  std::shared_ptr<const Texture> texture;
  float pixelsPerUnit = 100;
  std::map<std::string, Sprite, std::less<>> slices;
  std::vector<std::string> order;  // slice names as the sheet lists them
};

/// Teaches a resource system to load textures (.png, .jpg, .bmp) and sprite sheets; every world's
/// resources get this on creation.
void RegisterRenderLoaders(Resources& resources);
/// The sprite named by a resource path ("Images/Logo" or "Sheets/Widgets#Button"); throws AssetError.
[[nodiscard]] std::shared_ptr<const Sprite> LoadSprite(World& world, std::string_view path);
/// Every slice of the sheet at `path`, in the sheet's order; throws AssetError.
[[nodiscard]] std::vector<std::shared_ptr<const Sprite>> LoadAllSprites(World& world, std::string_view path);
/// A loaded texture by resource path; throws AssetError.
[[nodiscard]] std::shared_ptr<const Texture> LoadTexture(World& world, std::string_view path);
/// Decodes the texture's pixels ahead of its first draw: on a window's background decoder, or
/// now when a headless display is open; not at all with no display open (nothing is drawn).
void DecodeAhead(World& world, const Texture& texture);
/// A sprite covering all of `texture`.
[[nodiscard]] Sprite WholeSprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100);

/// An asset a component shows, loaded when its path is first drawn and again when the path
/// changes. A path that fails is logged once and draws nothing.
template <class T>
class AssetSlot {
 public:
  using Loader = std::shared_ptr<const T> (*)(World&, std::string_view);
  [[nodiscard]] std::shared_ptr<const T> Get(World& world, const std::string& path, Loader load) {
    if (path == path_) return asset_;
    path_ = path;
    asset_ = nullptr;
    if (!path.empty()) asset_ = TryLoad(world, path, load);
    return asset_;
  }

 private:
  static std::shared_ptr<const T> TryLoad(World& world, const std::string& path, Loader load);
  std::shared_ptr<const T> asset_;
  std::string path_;
};

/// Calls `load`, logging its error instead of throwing.
[[nodiscard]] std::shared_ptr<const void> LoadOrReport(const std::function<std::shared_ptr<const void>()>& load,
                                                       const std::string& path);

template <class T>
std::shared_ptr<const T> AssetSlot<T>::TryLoad(World& world, const std::string& path, Loader load) {
  return std::static_pointer_cast<const T>(LoadOrReport([&] { return std::shared_ptr<const void>(load(world, path)); }, path));
}

using SpriteSlot = AssetSlot<Sprite>;
using TextureSlot = AssetSlot<Texture>;

}  // namespace engine
