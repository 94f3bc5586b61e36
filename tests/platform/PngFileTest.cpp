// PNG files read through libpng decode to 8-bit RGBA for every colour kind, as the general picture
// reader does where it can; a picture written with fast compression reads back unchanged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "engine/platform/Image.h"
#include "engine/platform/PngFile.h"

namespace engine {
namespace {

// The sample pictures are read from the source tree, so the tests need it at the path it was built
// from.
const std::filesystem::path kKinds = std::filesystem::path(BT_SOURCE_DIR) / "fuzz" / "corpus" / "png_file";

struct Kind {
  const char* file;
  int width, height;
  // Expected after conversion to RGBA: grey is repeated in r, g and b, a picture without alpha
  // gets 255, and 16-bit samples are cut to 8 bits.
  std::array<std::uint8_t, 4> first;  // the top-left pixel, r g b a
};

class PngKinds : public ::testing::TestWithParam<Kind> {};

// The general reader cannot convert palette and grey pictures; these decode all the same.
TEST_P(PngKinds, DecodeToEightBitRgba) {
  const Kind& kind = GetParam();
  const auto picture = ReadPngFile(kKinds / kind.file);
  ASSERT_TRUE(picture) << picture.error();
  EXPECT_EQ((*picture)->width(), kind.width);
  EXPECT_EQ((*picture)->height(), kind.height);
  const std::vector<std::uint8_t>& pixels = (*picture)->pixels();
  // Four bytes a pixel. This has to hold before the first four are read, so it ends the test when
  // it fails.
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kind.width) * kind.height * 4);
  EXPECT_EQ((std::array<std::uint8_t, 4>{pixels[0], pixels[1], pixels[2], pixels[3]}), kind.first);
}

// The test name is the file name without its extension, because GoogleTest accepts no dot in a
// parameter name.
INSTANTIATE_TEST_SUITE_P(Kinds, PngKinds,
                         ::testing::Values(Kind{"rgba_3x2.png", 3, 2, {255, 0, 0, 255}}, Kind{"rgb_4x3.png", 4, 3, {200, 100, 50, 255}},
                                           Kind{"palette_transparent.png", 5, 2, {0, 0, 0, 0}},
                                           Kind{"gray16_2x2.png", 2, 2, {3, 3, 3, 255}},
                                           Kind{"gray_alpha.png", 3, 3, {90, 90, 90, 40}},
                                           Kind{"interlaced.png", 9, 9, {1, 2, 3, 255}}),
                         [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

TEST(PngFile, TrueColourPicturesDecodeAsTheGeneralReaderDoes) {
  // Limited to the colour kinds that both readers can convert.
  for (const char* file : {"rgba_3x2.png", "rgb_4x3.png", "interlaced.png"}) {
    const auto picture = ReadPngFile(kKinds / file);
    ASSERT_TRUE(picture) << file << ": " << picture.error();
    EXPECT_EQ((*picture)->pixels(), ReadImageFile(kKinds / file)->pixels()) << file;
  }
}

TEST(PngFile, ATruncatedOrMissingFileIsAnErrorThatSaysWhy) {
  // One file is there but cut short, the other does not exist; both must come back as an error
  // with a text.
  for (const auto& file : {kKinds / "truncated.png", kKinds / "no_such_file.png"}) {
    const auto picture = ReadPngFile(file);
    EXPECT_FALSE(picture) << file;
    EXPECT_FALSE(picture.error().empty()) << file;
  }
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngFile, TheSizeIsReadFromTheHeaderAloneAndCheckedAsTheDecoderChecksIt) {
  const std::string whole = FileBytes(kKinds / "rgb_4x3.png");
  std::string badCrc = whole.substr(0, kPngHeaderBytes);
  // The header bytes end with the checksum of the header chunk, so changing the last one spoils
  // the checksum and leaves the size fields intact. XOR with a value other than zero is sure to
  // change the byte.
  badCrc.back() = static_cast<char>(badCrc.back() ^ 0x55);
  struct Case {
    const char* name;
    std::string bytes;
    // Also the text to look for in the error message.
    const char* reason;  // empty: the size is read
  };
  // Twenty bytes hold the signature, the chunk's length and type and the width, but not the
  // height. The GIF text is 45 bytes, longer than a PNG header, so it is refused for its signature
  // and not for being short.
  const Case cases[] = {
      {"whole file", whole, ""},
      {"header chunk only", whole.substr(0, kPngHeaderBytes), ""},
      {"cut inside the header", whole.substr(0, 20), "not a PNG or JPEG picture"},
      {"header CRC spoiled", badCrc, "CRC"},
      {"30000 square", FileBytes(std::filesystem::path(BT_SOURCE_DIR) / "fuzz" / "corpus" / "picture" / "huge_ihdr.png"),
       "picture size 30000x30000 is outside 1 to 16384 pixels a side"},
      {"no PNG", "GIF89a and then some more bytes than a header", "not a PNG or JPEG picture"},
  };
  for (const Case& c : cases) {
    // The span borrows the bytes of the case, which outlive the call.
    const auto size = ReadPngSize(std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()));
    if (*c.reason) {
      EXPECT_FALSE(size) << c.name;
      EXPECT_NE(size.error().find(c.reason), std::string::npos) << c.name << ": " << size.error();
    } else {
      ASSERT_TRUE(size) << c.name << ": " << size.error();
      // Both cases that succeed come from rgb_4x3.png, hence one fixed size.
      EXPECT_EQ(size->width, 4) << c.name;
      EXPECT_EQ(size->height, 3) << c.name;
    }
  }
}

TEST(PngFile, AWrittenPictureReadsBackUnchangedAndCompressed) {
  Texture picture(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) picture.SetPixel(x, y, {x / 63.0f, y / 47.0f, (x ^ y) % 2 ? 1.0f : 0.0f, (x + y) / 109.0f});
  // The process id keeps test runs at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("bt-png-" + std::to_string(::getpid()) + ".png");
  WritePng(picture, file);
  const auto back = ReadImageFile(file);
  EXPECT_EQ(back->width(), 64);
  EXPECT_EQ(back->pixels(), picture.pixels());
  // The pixels take 64 * 48 * 4 = 12288 bytes; a file that merely stored them would be larger.
  EXPECT_LT(std::filesystem::file_size(file), picture.pixels().size());
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
