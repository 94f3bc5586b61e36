// JPEG pictures read through libjpeg: CMYK ones, as Adobe's software stores them, show their
// colours in RGBA.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/JpegFile.h"

namespace engine {
namespace {

TEST(JpegFile, ACmykPictureDecodesToItsColours) {
  std::ifstream in(std::filesystem::path(BT_SOURCE_DIR) / "fuzz" / "corpus" / "picture" / "cmyk.jpg", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto decoded = DecodeJpeg(bytes, 64);
  ASSERT_TRUE(decoded) << decoded.error();
  const auto& picture = *decoded;
  ASSERT_EQ(picture->width(), 8);
  ASSERT_EQ(picture->height(), 8);
  // 100 % yellow and 25 % black: red and green at three quarters, no blue, and opaque.
  const std::vector<std::uint8_t>& pixels = picture->pixels();
  EXPECT_NEAR(pixels[0], 191, 6);
  EXPECT_NEAR(pixels[1], 191, 6);
  EXPECT_LT(pixels[2], 8);
  EXPECT_EQ(pixels[3], 255);
}

}  // namespace
}  // namespace engine
