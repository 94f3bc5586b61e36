// Downloaded pictures crafted to cost gigabytes or minutes are refused by the decoder itself, before
// it allocates their pixels; ordinary pictures still decode.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/http/Picture.h"

namespace bt::testing {
namespace {

const std::filesystem::path kPictures = std::filesystem::path(BT_SOURCE_DIR) / "fuzz" / "corpus" / "picture";

std::string Bytes(const char* file) {
  std::ifstream in(kPictures / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The most memory this process has held at once, in megabytes.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

TEST(PictureLimit, CraftedPicturesAreRefusedBeforeTheirPixelsExist) {
  struct Case {
    const char* file;
    const char* reason;  // empty: the picture decodes
    int width = 0, height = 0;
  };
  const Case cases[] = {
      // A frame of 16x16 for a reader that skips FF 00 by length; libjpeg's frame is 8000x8000.
      {"disguised_8000.jpg", "picture size 8000x8000 is outside 1 to 4096 pixels a side"},
      {"huge_ihdr.png", "picture size 30000x30000 is outside 1 to 4096 pixels a side"},
      {"many_scans.jpg", "more than 100 scans"},
      {"progressive.jpg", "", 64, 64},
      {"tiny.jpg", "", 3, 2},
      {"tiny.png", "", 3, 2},
  };
  for (const Case& c : cases) {
    const std::string bytes = Bytes(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    const long peakBefore = PeakMegabytes();
    const engine::Result<std::shared_ptr<engine::Texture>> decoded = engine::DecodePicture(bytes);
    // 8000x8000 RGBA alone is 244 MB; a refusal allocates next to nothing.
    EXPECT_LT(PeakMegabytes() - peakBefore, 32) << c.file;
    if (*c.reason) {
      EXPECT_FALSE(decoded.ok()) << c.file;
      EXPECT_NE(decoded.error().find(c.reason), std::string::npos) << c.file << ": " << decoded.error();
    } else {
      ASSERT_TRUE(decoded.ok()) << c.file << ": " << decoded.error();
      EXPECT_EQ((*decoded)->width(), c.width) << c.file;
      EXPECT_EQ((*decoded)->height(), c.height) << c.file;
      EXPECT_EQ((*decoded)->pixels().size(), static_cast<std::size_t>(c.width) * c.height * 4) << c.file;
    }
  }
}

}  // namespace
}  // namespace bt::testing
