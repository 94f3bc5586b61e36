// A picture set to fill its rect is cropped evenly, never stretched, on a rect of another shape.
#include <gtest/gtest.h>

#include "engine/platform/Texture.h"
#include "engine/ui/RawImage.h"

namespace {

// `expected` is the part of the texture to show, in fractions of its width and height, so {0, 0,
// 1, 1} is the whole picture.
struct CropCase {
  const char* name;
  bool cropToFill;
  float areaWidth, areaHeight;
  engine::Rect expected;
};

void PrintTo(const CropCase& c, std::ostream* out) { *out << c.name; }

class RawImageCrop : public ::testing::TestWithParam<CropCase> {};

TEST_P(RawImageCrop, KeepsTheMiddleOfTheTexture) {
  const engine::Texture picture(1280, 720);  // 16:9
  engine::RawImage image;
  image.cropToFill = GetParam().cropToFill;
  const engine::Rect uv = image.CroppedUv({0, 0, GetParam().areaWidth, GetParam().areaHeight}, &picture);
  EXPECT_NEAR(uv.x, GetParam().expected.x, 1e-5f);
  EXPECT_NEAR(uv.y, GetParam().expected.y, 1e-5f);
  EXPECT_NEAR(uv.width, GetParam().expected.width, 1e-5f);
  EXPECT_NEAR(uv.height, GetParam().expected.height, 1e-5f);
}

// The side that is cut keeps the ratio of the two shapes, and what is left over is split in half.
// An area of 960 by 720 is 4:3, so (4/3) / (16/9) = 0.75 of the width stays and x starts at 0.25 /
// 2 = 0.125. At 1280 by 360 half the height stays, from 0.25.
INSTANTIATE_TEST_SUITE_P(Shapes, RawImageCrop,
                         ::testing::Values(CropCase{"FourThreeCutsTheSides", true, 960, 720, {0.125f, 0, 0.75f, 1}},
                                           CropCase{"SameShapeKeepsAll", true, 1280, 720, {0, 0, 1, 1}},
                                           CropCase{"TallCutsTheSidesMore", true, 640, 720 * 2, {0.375f, 0, 0.25f, 1}},
                                           CropCase{"WideCutsTopAndBottom", true, 1280, 360, {0, 0.25f, 1, 0.5f}},
                                           CropCase{"OffStretches", false, 960, 720, {0, 0, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
