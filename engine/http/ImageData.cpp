/*
 * Turns PNG or JPEG bytes into tightly packed RGBA pixels. DecodeImage checks the size declared in
 * the header before SDL_image decodes anything, then converts the surface and copies it out; a
 * failure yields a null image and a reason. LoadImageResource runs a packaged file through it and
 * drops the reason.
 */
#include "engine/http/ImageData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Resources.h"
#include "engine/http/PictureHeader.h"
#include "engine/services/DataFiles.h"

namespace engine {

DecodedImage DecodeImage(std::string_view bytes) {
  if (bytes.empty()) return {nullptr, "no picture data"};
  // Only the two formats pictures come in, and only sizes a picture can have: SDL_image would
  // otherwise try every format it knows and allocate whatever size a header declares.
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
  if (!header) return {nullptr, "not a PNG or JPEG picture"};
  if (header->width <= 0 || header->height <= 0 || header->width > kMaxPictureSide || header->height > kMaxPictureSide) {
    return {nullptr, "picture size " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                         " is outside 1 to " + std::to_string(kMaxPictureSide) + " pixels a side"};
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, even when loading fails. The stream reads straight
  // from bytes without copying them.
  SDL_Surface* loaded = IMG_LoadTyped_RW(stream, 1, header->type);
  if (!loaded) return {nullptr, std::string("not a picture: ") + IMG_GetError()};
  // RGBA32 means R, G, B, A in memory order on either endianness, which is the layout ImageData
  // promises.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) return {nullptr, std::string("picture conversion failed: ") + SDL_GetError()};
  auto image = std::make_shared<ImageData>();
  image->width = converted->w;
  image->height = converted->h;
  // At the largest size, 4096 by 4096, this is 67108864 bytes.
  image->rgba.resize(static_cast<size_t>(converted->w) * converted->h * 4);
  SDL_LockSurface(converted);
  for (int row = 0; row < converted->h; ++row) {
    // Copied row by row because a surface's pitch may include padding beyond width * 4, which rgba
    // leaves out.
    std::memcpy(image->rgba.data() + static_cast<size_t>(row) * converted->w * 4,
                static_cast<const std::uint8_t*>(converted->pixels) + static_cast<size_t>(row) * converted->pitch,
                static_cast<size_t>(converted->w) * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return {image, {}};
}

std::shared_ptr<const ImageData> LoadImageResource(Resources& resources, std::string_view path) {
  const std::filesystem::path file = resources.Locate(path, {".png", ".jpg", ".jpeg"});
  if (file.empty()) return nullptr;
  const auto bytes = ReadAllText(file);
  return bytes ? DecodeImage(*bytes).image : nullptr;
}

}  // namespace engine
