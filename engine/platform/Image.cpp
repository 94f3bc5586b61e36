/*
 * Decodes picture files into RGBA textures and writes textures back as PNG. The immediate path
 * loads an SDL surface, converts its pixels and frees it, throwing AssetError on failure. The
 * deferred path reads just a PNG's header for the size and leaves the texture a callback that
 * decodes the file later; a file whose header yields no size takes the immediate path instead.
 * Errors inside that callback are logged, not thrown, because they surface long after the load
 * call.
 */
#include "engine/platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/PngFile.h"

namespace engine {
namespace {

/// The RGBA pixels of a decoded surface, converted straight into the texture's layout; frees
/// `loaded`.
std::vector<std::uint8_t> PixelsOf(SDL_Surface* loaded, const std::string& what) {
  // A failed load arrives here as null, so callers can pass the loader's result on unchecked.
  if (!loaded) throw AssetError("cannot decode picture " + what + ": " + IMG_GetError());
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(loaded->w) * static_cast<std::size_t>(loaded->h) * 4);
  // SDL requires the lock before the pixels of some surfaces, such as RLE-encoded ones, may be
  // read.
  SDL_LockSurface(loaded);
  const int converted = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                          SDL_PIXELFORMAT_RGBA32, pixels.data(), loaded->w * 4);
  SDL_UnlockSurface(loaded);
  // Freed before the result is checked, so a failed conversion does not leak the surface.
  SDL_FreeSurface(loaded);
  if (converted != 0) throw AssetError("cannot convert picture " + what + ": " + SDL_GetError());
  return pixels;
}

std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& what) {
  // The size is taken first because PixelsOf frees the surface.
  const int width = loaded ? loaded->w : 0, height = loaded ? loaded->h : 0;
  auto pixels = PixelsOf(loaded, what);
  auto texture = std::make_shared<Texture>();
  texture->Assign(width, height, std::move(pixels));
  return texture;
}

/// The size a PNG file's header states; the error when the file does not start as a PNG does.
Result<PictureSize> PngFileSize(const std::filesystem::path& file) {
  std::array<std::uint8_t, kPngHeaderBytes> head{};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  // Passes on just the bytes that were read, so a missing or short file gives a shorter span
  // rather than zeros posing as header data.
  return ReadPngSize(std::span<const std::uint8_t>(head.data(), static_cast<std::size_t>(in.gcount())));
}

}  // namespace

std::shared_ptr<Texture> ReadImageFile(const std::filesystem::path& file) {
  auto texture = FromSurface(IMG_Load(file.string().c_str()), file.string());
  texture->name = file.stem().string();
  return texture;
}

std::shared_ptr<Texture> ReadImageFileDeferred(const std::filesystem::path& file) {
  if (const auto size = PngFileSize(file)) {
    // Only the size is read now; the pixels follow on their first read, which for a picture
    // nobody draws is never.
    auto texture = std::make_shared<Texture>();
    // The path and size are captured by value, since the callback outlives this call.
    texture->DeferPixels(size->width, size->height, [file, width = size->width, height = size->height] {
      const Result<std::shared_ptr<Texture>> picture = ReadPngFile(file);
      if (!picture) {
        Log::Error("cannot decode picture " + file.string() + ": " + picture.error());
      } else if ((*picture)->width() != width || (*picture)->height() != height) {
        // The header's size has already been given to the texture, so pixels of another size are
        // refused rather than assigned to it.
        Log::Error("picture " + file.string() + " decodes to a size other than its header's");
      } else {
        return std::move((*picture)->mutablePixels());
      }
      // Both failures end here with no pixels.
      return std::vector<std::uint8_t>{};
    });
    texture->name = file.stem().string();
    return texture;
  }
  return ReadImageFile(file);
}

void WritePng(const Texture& texture, const std::filesystem::path& file) {
  if (texture.width() <= 0 || texture.height() <= 0) throw AssetError("cannot write an empty picture to " + file.string());
  if (const Result<void> written = WritePngFile(file, texture.pixels().data(), texture.width(), texture.height()); !written)
    throw AssetError("cannot write " + file.string() + ": " + written.error());
}

}  // namespace engine
