/*
 * Turns resource paths into textures and sprites, and starts decoding pictures before their first
 * draw when a window is open. Loaders installed at program start do the reading: a picture comes
 * back with its decoding deferred, while a sheet's JSON is checked slice by slice and its picture
 * loaded through the same resource system. LoadTexture and LoadSprite then queue undecoded
 * pictures. Components go through LoadOrReport, which turns a thrown error into a log line and
 * null.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/platform/Display.h"
#include "engine/platform/Image.h"
#include "engine/render/PictureDecodeQueue.h"

namespace engine {
namespace {

constexpr const char* sheetExtension = ".sheet.json";

/// The resource path of a file under the resources' root, without its extension.
std::string ResourcePathOf(const Resources& resources, const std::filesystem::path& file, std::string_view extension) {
  // "Sheets/Widgets.sheet.json" under the root becomes "Sheets/Widgets". The whole suffix is
  // compared, because path::extension() would see just ".json".
  std::string relative = std::filesystem::relative(file, resources.root).generic_string();
  if (relative.size() >= extension.size() && relative.compare(relative.size() - extension.size(), extension.size(), extension) == 0)
    relative.resize(relative.size() - extension.size());
  return relative;
}

std::shared_ptr<SpriteSheet> ReadSheet(Resources& resources, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError("cannot read " + file.string());
  ReadContext c{file.string(), {}, {}, {}, nullptr};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Result<nlohmann::json> read = ReadJson(text, kMaxFileJsonDepth);
  if (!read.ok()) throw AssetError(file.string() + ": not valid JSON: " + read.error());
  const Json json = std::move(*read);
  try {
    if (!json.is_object()) c.Fail("a sprite sheet is an object with a list \"slices\"");
    auto sheet = std::make_shared<SpriteSheet>();
    std::string picture = ResourcePathOf(resources, file, sheetExtension);
    // json is const, so operator[] must not be given a missing key: each lookup follows a contains
    // check. Without "texture", the picture is the one with the sheet's own resource path.
    if (json.contains("texture")) { c.field = "texture"; ReadValue(picture, json["texture"], c); }
    if (json.contains("pixelsPerUnit")) { c.field = "pixelsPerUnit"; ReadValue(sheet->pixelsPerUnit, json["pixelsPerUnit"], c); }
    // Loaded before the slices, since each rect is checked against the picture's size.
    sheet->texture = resources.Load<Texture>(picture);
    c.field = "slices";
    if (!json.contains("slices") || !json["slices"].is_array()) c.Fail("expected a list of slices");
    for (std::size_t i = 0; i < json["slices"].size(); ++i) {
      const Json& s = json["slices"][i];
      c.field = "slices[" + std::to_string(i) + "]";
      if (!s.is_object() || !s.contains("name") || !s.contains("rect")) c.Fail("a slice needs a \"name\" and a \"rect\"");
      Sprite sprite;
      sprite.texture = sheet->texture;
      sprite.pixelsPerUnit = sheet->pixelsPerUnit;
      ReadValue(sprite.name, s["name"], c);
      ReadValue(sprite.rect, s["rect"], c);
      if (s.contains("border")) ReadValue(sprite.border, s["border"], c);
      if (s.contains("pivot")) ReadValue(sprite.pivot, s["pivot"], c);
      const Rect& r = sprite.rect;
      // A slice may touch the picture's edge: in a picture 64 wide, x 48 with width 16 ends at 64
      // and passes, while width 17 ends at 65 and fails.
      if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > static_cast<float>(sheet->texture->width()) ||
          r.y + r.height > static_cast<float>(sheet->texture->height()))
        c.Fail("slice '" + sprite.name + "' lies outside the " + std::to_string(sheet->texture->width()) + "x" +
               std::to_string(sheet->texture->height()) + " picture");
      // Copied first, because the sprite is moved into the map and its name is still needed for
      // the message and the order.
      const std::string name = sprite.name;
      if (!sheet->slices.emplace(name, std::move(sprite)).second) c.Fail("a second slice named '" + name + "'");
      sheet->order.push_back(name);
    }
    return sheet;
  } catch (const SceneError& e) {
    // Callers are promised AssetError, so a SceneError from reading a field is rethrown as one
    // with the same text.
    throw AssetError(e.what());
  }
}

}  // namespace

void RegisterRenderLoaders(Resources& resources) {
  resources.RegisterLoader<Texture>({".png", ".jpg", ".jpeg", ".bmp"}, [](const std::filesystem::path& file) {
    return ReadImageFileDeferred(file);
  });
  resources.RegisterLoader<SpriteSheet>({sheetExtension}, [&resources](const std::filesystem::path& file) {
    return ReadSheet(resources, file);
  });
}

namespace {
// Every world's resource system can load pictures and sprite sheets.
const bool renderLoadersInstalled = [] {
  Resources::AddDefaultLoaders([](Resources& resources) { RegisterRenderLoaders(resources); });
  return true;
}();
}  // namespace

namespace {
[[nodiscard]] const Display* OpenDisplay(World& world) {
  const Display* display = world.FindService<Display>();
  return display && display->isOpen() ? display : nullptr;
}

/// A window decodes each loaded picture ahead on a background thread, so no frame stalls on a
/// first draw; headless, or with nothing to show it on, a picture decodes on its first draw or
/// read, which for one nobody draws is never.
void DecodeWhenShown(World& world, const Texture& texture) {
  if (texture.decoded()) return;
  if (const Display* display = OpenDisplay(world); display && !display->headless()) world.Service<PictureDecodeQueue>().Submit(texture);
}
}  // namespace

void DecodeAhead(World& world, const Texture& texture) {
  const Display* display = OpenDisplay(world);
  if (texture.decoded() || !display) return;
  // Asking for the pixels forces the decode now; the result itself is not needed.
  if (display->headless()) static_cast<void>(texture.pixels());
  else world.Service<PictureDecodeQueue>().Submit(texture);
}

std::shared_ptr<const Texture> LoadTexture(World& world, std::string_view path) {
  auto texture = world.Service<Resources>().Load<Texture>(path);
  DecodeWhenShown(world, *texture);
  return texture;
}

std::shared_ptr<const Sprite> LoadSprite(World& world, std::string_view path) {
  Resources& resources = world.Service<Resources>();
  // "Sheets/Widgets#Button" splits at index 14 into the sheet "Sheets/Widgets" and the slice
  // "Button". Without a '#', each call builds a new Sprite around the whole picture.
  const auto hash = path.find('#');
  if (hash == std::string_view::npos)
    return std::make_shared<const Sprite>(WholeSprite(LoadTexture(world, path)));
  auto sheet = resources.Load<SpriteSheet>(path.substr(0, hash));
  DecodeWhenShown(world, *sheet->texture);
  const auto slice = sheet->slices.find(path.substr(hash + 1));
  if (slice == sheet->slices.end())
    throw AssetError("sprite sheet '" + std::string(path.substr(0, hash)) + "' has no slice '" + std::string(path.substr(hash + 1)) + "'");
  // Points at the slice but shares ownership of the sheet, so the sheet lives as long as any
  // sprite taken from it. This relies on std::map never moving its elements.
  return std::shared_ptr<const Sprite>(sheet, &slice->second);
}

std::vector<std::shared_ptr<const Sprite>> LoadAllSprites(World& world, std::string_view path) {
  auto sheet = world.Service<Resources>().Load<SpriteSheet>(path);
  std::vector<std::shared_ptr<const Sprite>> sprites;
  sprites.reserve(sheet->order.size());
  // Goes through the order list because the map iterates by name, not as the sheet lists them. The
  // find cannot miss: ReadSheet adds a name to the list just after inserting its slice.
  for (const std::string& name : sheet->order) sprites.emplace_back(sheet, &sheet->slices.find(name)->second);
  return sprites;
}

// Works on const void so that one function serves AssetSlot for every asset type; TryLoad casts
// the pointer back. The slot remembers the path along with a null result, so a failing path is not
// tried again until it changes.
std::shared_ptr<const void> LoadOrReport(const std::function<std::shared_ptr<const void>()>& load, const std::string& path) {
  try {
    return load();
  } catch (const std::exception& e) {
    Log::Error("cannot show '" + path + "': " + e.what());
    return nullptr;
  }
}

Sprite WholeSprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit) {
  Sprite sprite;
  sprite.name = texture ? texture->name : "";
  sprite.rect = {0, 0, texture ? static_cast<float>(texture->width()) : 0, texture ? static_cast<float>(texture->height()) : 0};
  // Moved last, as the name and rect above still read the texture. A null texture gives an unnamed
  // sprite with an empty rect.
  sprite.texture = std::move(texture);
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace engine
