// Pictures keep only their size until their first draw or read, or until a window's background
// decoder gets to them.
#include <gtest/gtest.h>

#include <atomic>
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
#include "engine/render/PictureDecodeQueue.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Gives each test a folder of its own with one 3 x 2 picture in it, and a world whose resources
// are looked up there.
class DeferredPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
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
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, 33 bytes together. The
    // size can therefore still be read while decoding the pixels fails.
    bytes.resize(33);
    bytes += "not the rest of a picture";
    std::ofstream(folder_ / "Pic.png", std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
  World world;
};

TEST_F(DeferredPicture, WithoutADisplayOnlyTheSizeIsReadUntilThePixelsAre) {
  const auto texture = LoadTexture(world, "Pic");
  // Has to come before GetPixel, because reading a pixel is what triggers the decode.
  EXPECT_FALSE(texture->decoded());
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->GetPixel(0, 0).r, 1.0f);
  EXPECT_TRUE(texture->decoded());
  // Eight bits cannot hold 0.5 exactly: 128 / 255 is about 0.502, hence the tolerance.
  EXPECT_NEAR(texture->GetPixel(2, 1).a, 0.5f, 0.01f);
  // This pixel was not set in SetUp, so it stays transparent.
  EXPECT_EQ(texture->GetPixel(1, 0).a, 0.0f);
}

TEST_F(DeferredPicture, HeadlessAPictureWaitsForItsFirstDrawToDecode) {
  Display& display = world.Service<Display>();
  display.Open({true, 8, 8});
  const auto texture = LoadTexture(world, "Pic");
  // A second file gives a second picture that is loaded but left out of the draw, to show that
  // drawing one does not decode the other.
  std::filesystem::copy_file(folder_ / "Pic.png", folder_ / "Unseen.png");
  const auto unseen = LoadTexture(world, "Unseen");
  EXPECT_FALSE(texture->decoded());
  // Drawing gets only a const texture, so the decode has to be possible through const access.
  const Texture& drawn = *texture;
  display.Clear(Color::Black());
  const std::vector<ScreenVertex> quad = {{{0, 0}, Color::White(), {0, 0}}, {{3, 0}, Color::White(), {1, 0}},
                                          {{3, 2}, Color::White(), {1, 1}}, {{0, 2}, Color::White(), {0, 1}}};
  display.DrawTriangles(&drawn, quad, {0, 1, 2, 0, 2, 3});
  display.Present();
  EXPECT_TRUE(texture->decoded()) << "drawn";
  EXPECT_FALSE(unseen->decoded()) << "loaded, never drawn";
}

TEST_F(DeferredPicture, AWindowDecodesLoadedPicturesAhead) {
  Display& display = world.Service<Display>();
  // Opening a real window fails on machines without a window system, which is a reason to skip the
  // test and not to fail it.
  try {
    display.Open({false, 8, 8});
  } catch (const DisplayError& e) {
    GTEST_SKIP() << "no window here: " << e.what();
  }
  const auto texture = LoadTexture(world, "Pic");
  // The queue must be done before the file goes away, or the picture might still need it for its
  // pixels.
  world.Service<PictureDecodeQueue>().WaitUntilIdle();
  std::filesystem::remove(folder_ / "Pic.png");  // a decode from now on would fail
  EXPECT_EQ(texture->GetPixel(0, 0).r, 1.0f) << "decoded before its first read";
}

// Each deferred picture counts its decodes; the queue must make each once, skip released ones,
// and leave every holder of a copied texture its pixels.
TEST(PictureDecodeQueue, EachPictureIsMadeOnceWhoeverAsksFirst) {
  // Atomic because a decode may run on the queue's side or in the test, whichever asks first.
  std::atomic<int> decodes = 0;
  auto deferred = [&decodes](std::uint8_t shade) {
    auto texture = std::make_shared<Texture>();
    texture->DeferPixels(1, 1, [&decodes, shade] {
      ++decodes;
      return std::vector<std::uint8_t>{shade, shade, shade, 255};
    });
    return texture;
  };
  // Declared after the counter and so destroyed before it; the decode functions hold a reference
  // to that counter.
  PictureDecodeQueue queue;
  std::vector<std::shared_ptr<Texture>> kept;
  for (std::uint8_t shade = 0; shade < 40; ++shade) {
    // Kept alive here, because Submit receives a plain reference and not the shared pointer.
    kept.push_back(deferred(shade));
    queue.Submit(*kept.back());
    if (shade % 4 == 0) (void)kept.back()->pixels();  // read at once, racing the queue
  }
  auto released = deferred(99);
  queue.Submit(*released);
  // Picture 1 is not among those read at once in the loop (1 % 4 is not 0), so it may still be
  // undecoded when it is copied.
  const Texture copy = *kept[1];
  released.reset();
  queue.WaitUntilIdle();
  EXPECT_EQ(decodes.load(), 40) << "every kept picture once, the released one never";
  // Each picture was made from its own shade, so pixels that ended up in the wrong texture would
  // show.
  for (std::uint8_t shade = 0; shade < 40; ++shade) EXPECT_EQ(kept[shade]->pixels()[0], shade);
  EXPECT_EQ(copy.pixels()[0], 1) << "a copy shares the decode";
  EXPECT_EQ(kept[1]->pixels()[0], 1);
  // Counted again after all the reads above, none of which may decode a second time.
  EXPECT_EQ(decodes.load(), 40);
}

TEST_F(DeferredPicture, PixelsThatWillNotDecodeAreReportedAndLeaveAClearPicture) {
  SpoilPixelData();
  // Has to be in place before the pixels are asked for, since that is when the error is logged.
  LogCapture log;
  const auto texture = LoadTexture(world, "Pic");
  EXPECT_EQ(texture->width(), 3);
  // A failed decode still yields a buffer of the full size, 3 * 2 * 4 = 24 bytes, so code that
  // indexes by width and height stays in bounds.
  ASSERT_EQ(texture->pixels().size(), 3u * 2u * 4u);
  for (const std::uint8_t byte : texture->pixels()) EXPECT_EQ(byte, 0);
  EXPECT_TRUE(log.Contains("Pic.png")) << "the error names the file";
}

}  // namespace
}  // namespace engine
