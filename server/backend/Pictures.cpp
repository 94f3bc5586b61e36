#include "server/backend/Pictures.h"

#include <cmath>
#include <functional>

#include "server/backend/EmbeddedFiles.h"
#include "server/backend/PngWriter.h"

namespace bt::server {
namespace {

// Scales each channel of an 0xRRGGBB colour and returns opaque 0xRRGGBBAA: 0xFFD700 at 0.7 becomes
// 0xB29600FF. Clamping matters for factors above 1, which would otherwise spill into the next
// channel.
std::uint32_t Shade(std::uint32_t rgb, double factor) {
  auto channel = [&](int shift) {
    const double value = ((rgb >> shift) & 0xFF) * factor;
    return static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0));
  };
  return (channel(16) << 24) | (channel(8) << 16) | (channel(0) << 8) | 0xFF;
}

}  // namespace

std::optional<std::string> MedalPicture(const std::string& tier) {
  std::uint32_t base = 0;
  if (tier == "bronze") base = 0xCD7F32;
  else if (tier == "silver") base = 0xC0C0C0;
  else if (tier == "gold") base = 0xFFD700;
  else return std::nullopt;
  constexpr int kSize = kMedalSize;
  Canvas canvas(kSize, kSize);
  const double center = (kSize - 1) / 2.0, radius = kSize / 2.0 - 2, rim = kSize / 13.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double distance = std::hypot(x - center, y - center);
      // The edge pixel is as opaque as the disc covers it, so the rim reads round.
      const double cover = std::clamp(radius + 0.5 - distance, 0.0, 1.0);
      if (cover == 0) continue;
      // A rim, then a face lit from the upper left.
      const double light = 1.15 - 0.4 * ((x + y) / (2.0 * kSize));
      const std::uint32_t rgb = Shade(base, distance > radius - rim ? 0.7 : light) & 0xFFFFFF00;
      canvas.Set(x, y, rgb | static_cast<std::uint32_t>(std::lround(cover * 255)));
    }
  }
  return EncodePng(canvas);
}

std::string AdPicture(const std::string& adid, bool zoomed) {
  const std::string path = "ads/" + adid + (zoomed ? "/zoom.png" : "/main.png");
  for (const EmbeddedFile& file : EmbeddedFiles())
    if (file.path == path) return std::string(file.bytes);
  // An ad added with add-ad has no banner of its own: a pattern of its own colour stands in.
  // The sizes of the packaged banners (tools/art/make_ad_art.py).
  const int width = zoomed ? 1140 : 435, height = zoomed ? 600 : 270;
  const auto seed = static_cast<std::uint32_t>(std::hash<std::string>{}(adid));
  const std::uint32_t base = 0x204060 + (seed & 0x7F7F7F);
  Canvas canvas(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool stripe = ((x + y) / (height / 8)) % 2 == 0;
      canvas.Set(x, y, Shade(base, (stripe ? 1.0 : 0.8) * (0.7 + 0.5 * y / height)));
    }
  }
  return EncodePng(canvas);
}

}  // namespace bt::server
