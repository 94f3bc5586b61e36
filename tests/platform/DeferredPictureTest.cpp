// Pictures loaded with no display open keep only their size until their pixels are first read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Image.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

class DeferredPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("bt-deferred-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    Texture picture(3, 2);
    picture.SetPixel(0, 0, {1, 0, 0, 1});
    picture.SetPixel(2, 1, {0, 0, 1, 0.5f});
    WritePng(picture, folder_ / "Pic.png");
    world.Service<Resources>().root = folder_;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  /// Keeps the file's signature and header chunk and spoils everything after them.
  void SpoilPixelData() {
    std::ifstream in(folder_ / "Pic.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(33);
    bytes += "not the rest of a picture";
    std::ofstream(folder_ / "Pic.png", std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
  World world;
};

TEST_F(DeferredPicture, WithoutADisplayOnlyTheSizeIsReadUntilThePixelsAre) {
  const auto texture = LoadTexture(world, "Pic");
  EXPECT_FALSE(texture->decoded());
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->GetPixel(0, 0).r, 1.0f);
  EXPECT_TRUE(texture->decoded());
  EXPECT_NEAR(texture->GetPixel(2, 1).a, 0.5f, 0.01f);
  EXPECT_EQ(texture->GetPixel(1, 0).a, 0.0f);
}

TEST_F(DeferredPicture, WithADisplayOpenAPictureIsDecodedWhenLoaded) {
  world.Service<Display>().Open({true, 8, 8});
  EXPECT_TRUE(LoadTexture(world, "Pic")->decoded());
  EXPECT_TRUE(LoadSprite(world, "Pic")->texture->decoded());
}

TEST_F(DeferredPicture, PixelsThatWillNotDecodeAreReportedAndLeaveAClearPicture) {
  SpoilPixelData();
  LogCapture log;
  const auto texture = LoadTexture(world, "Pic");
  EXPECT_EQ(texture->width(), 3);
  ASSERT_EQ(texture->pixels().size(), 3u * 2u * 4u);
  for (const std::uint8_t byte : texture->pixels()) EXPECT_EQ(byte, 0);
  EXPECT_TRUE(log.Contains("Pic.png")) << "the error names the file";
}

}  // namespace
}  // namespace engine
