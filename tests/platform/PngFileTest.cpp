// PNG files read through libpng decode to 8-bit RGBA for every colour kind, as the general picture
// reader does where it can; a picture written with fast compression reads back unchanged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/platform/Image.h"
#include "engine/platform/PngFile.h"

namespace engine {
namespace {

// Built from the source directory given at compile time, so the tests do not depend on the folder
// they are run from.
const std::filesystem::path kKinds = std::filesystem::path(BT_SOURCE_DIR) / "fuzz" / "corpus" / "png_file";

struct Kind {
  const char* file;
  int width, height;
  // Grey values are repeated in r, g and b, and pictures without transparency get an alpha of 255.
  std::array<std::uint8_t, 4> first;  // the top-left pixel, r g b a
};

// Adds nothing of its own, but TEST_P needs a fixture that carries the parameter type.
class PngKinds : public ::testing::TestWithParam<Kind> {};

// The general reader cannot convert palette and grey pictures; these decode all the same.
TEST_P(PngKinds, DecodeToEightBitRgba) {
  const Kind& kind = GetParam();
  // Filled in when reading fails, so the assertion below can print the reason.
  std::string error;
  const auto picture = ReadPngFile(kKinds / kind.file, error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), kind.width);
  EXPECT_EQ(picture->height(), kind.height);
  const std::vector<std::uint8_t>& pixels = picture->pixels();
  // Four bytes a pixel whatever the file stores: the 5 x 2 palette picture becomes 40 bytes. It is
  // an ASSERT because the next line reads the first four.
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kind.width) * kind.height * 4);
  EXPECT_EQ((std::array<std::uint8_t, 4>{pixels[0], pixels[1], pixels[2], pixels[3]}), kind.first);
}

// The file name without its extension becomes the test name, as GoogleTest does not accept a dot
// there.
INSTANTIATE_TEST_SUITE_P(Kinds, PngKinds,
                         ::testing::Values(Kind{"rgba_3x2.png", 3, 2, {255, 0, 0, 255}}, Kind{"rgb_4x3.png", 4, 3, {200, 100, 50, 255}},
                                           Kind{"palette_transparent.png", 5, 2, {0, 0, 0, 0}},
                                           Kind{"gray16_2x2.png", 2, 2, {3, 3, 3, 255}},
                                           Kind{"gray_alpha.png", 3, 3, {90, 90, 90, 40}},
                                           Kind{"interlaced.png", 9, 9, {1, 2, 3, 255}}),
                         [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

TEST(PngFile, TrueColourPicturesDecodeAsTheGeneralReaderDoes) {
  // Only the colour pictures are compared; the general reader does not convert the palette and
  // grey ones.
  for (const char* file : {"rgba_3x2.png", "rgb_4x3.png", "interlaced.png"}) {
    std::string error;
    const auto picture = ReadPngFile(kKinds / file, error);
    ASSERT_TRUE(picture) << file << ": " << error;
    EXPECT_EQ(picture->pixels(), ReadImageFile(kKinds / file)->pixels()) << file;
  }
}

TEST(PngFile, ATruncatedOrMissingFileIsAnErrorThatSaysWhy) {
  // One file exists but ends too early, the other cannot be opened; both must give a null picture
  // and a reason.
  for (const auto& file : {kKinds / "truncated.png", kKinds / "no_such_file.png"}) {
    std::string error;
    EXPECT_FALSE(ReadPngFile(file, error)) << file;
    EXPECT_FALSE(error.empty()) << file;
  }
}

TEST(PngFile, AWrittenPictureReadsBackUnchangedAndCompressed) {
  Texture picture(64, 48);
  // Red follows x, green follows y and blue alternates like a chessboard, so swapped channels or
  // rows in the wrong order would show up.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) picture.SetPixel(x, y, {x / 63.0f, y / 47.0f, (x ^ y) % 2 ? 1.0f : 0.0f, (x + y) / 109.0f});
  const auto file = std::filesystem::temp_directory_path() / ("bt-png-" + std::to_string(::getpid()) + ".png");
  WritePng(picture, file);
  const auto back = ReadImageFile(file);
  EXPECT_EQ(back->width(), 64);
  // Compared byte for byte, since PNG compression loses nothing.
  EXPECT_EQ(back->pixels(), picture.pixels());
  // The raw pixels take 64 * 48 * 4 = 12288 bytes, and the file has to be smaller, header and all.
  EXPECT_LT(std::filesystem::file_size(file), picture.pixels().size());
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
