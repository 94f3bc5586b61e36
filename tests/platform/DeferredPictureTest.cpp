// Pictures keep only their size until their first draw or read, or until a window's background
// decoder gets to them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Image.h"
#include "engine/render/PictureDecodeQueue.h"
#include "engine/render/RenderPipeline.h"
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

// Headless, a picture decodes when a frame shows it, and only then: not when it is drawn fully
// transparent (a hidden panel), nor when it lies off the screen, nor merely loaded.
TEST_F(DeferredPicture, HeadlessAPictureDecodesWhenAFrameShowsIt) {
  Display& display = world.Service<Display>();
  display.Open({true, 8, 8});
  const struct {
    const char* name;
    float alpha;
    float left;  // where on the 8-pixel-wide screen the 3x2 quad starts
    bool decoded;
  } cases[] = {
      {"Shown", 1, 0, true},           {"Faint", 0.01f, 2, true},         {"Transparent", 0, 0, false},
      {"OffTheRight", 1, 8, false},    {"OffTheLeft", 1, -3, false},      {"PartlyOn", 1, -2, true},
  };
  std::vector<std::shared_ptr<const Texture>> textures;
  display.Clear(Color::Black());
  for (const auto& c : cases) {
    std::filesystem::copy_file(folder_ / "Pic.png", folder_ / (std::string(c.name) + ".png"));
    textures.push_back(LoadTexture(world, c.name));
    const Color tint{1, 1, 1, c.alpha};
    const std::vector<ScreenVertex> quad = {{{c.left, 0}, tint, {0, 0}}, {{c.left + 3, 0}, tint, {1, 0}},
                                            {{c.left + 3, 2}, tint, {1, 1}}, {{c.left, 2}, tint, {0, 1}}};
    display.DrawTriangles(textures.back().get(), quad, {0, 1, 2, 0, 2, 3});
  }
  std::filesystem::copy_file(folder_ / "Pic.png", folder_ / "Unseen.png");
  const auto unseen = LoadTexture(world, "Unseen");
  for (const auto& texture : textures) EXPECT_FALSE(texture->decoded()) << texture->name << ": not before the frame is shown";
  display.Present();
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(textures[i]->decoded(), cases[i].decoded) << cases[i].name;
  EXPECT_FALSE(unseen->decoded());
}

// Once its first frame has been on screen a moment; until then the start has every core, and no
// memory goes to pictures nobody sees yet.
TEST_F(DeferredPicture, AWindowDecodesLoadedPicturesAheadOnceItsFirstFrameIsShown) {
  Display& display = world.Service<Display>();
  try {
    display.Open({false, 8, 8});
  } catch (const DisplayError& e) {
    GTEST_SKIP() << "no window here: " << e.what();
  }
  (void)world.Service<RenderPipeline>();
  const auto texture = LoadTexture(world, "Pic");
  world.Step(1.0f / 60);
  world.Service<PictureDecodeQueue>().WaitUntilIdle();
  // The file changes now: a decode made so far shows red, one made from now on green.
  Texture green(3, 2, {0, 1, 0, 1});
  WritePng(green, folder_ / "Pic.png");
  world.Step(0.6f);
  world.Service<PictureDecodeQueue>().WaitUntilIdle();
  std::filesystem::remove(folder_ / "Pic.png");  // a decode from now on would fail
  EXPECT_EQ(texture->GetPixel(0, 0), (Color{0, 1, 0, 1})) << "decoded after the first frame, before its first read";
}

// A window's frame makes the pictures it shows before drawing them, side by side: those it shows,
// and those it must read to learn that they cover the screen; not those under the cover, nor
// hidden ones.
TEST_F(DeferredPicture, AWindowFrameMakesThePicturesItShowsSideBySide) {
  Display& display = world.Service<Display>();
  try {
    display.Open({false, 8, 8});
  } catch (const DisplayError& e) {
    GTEST_SKIP() << "no window here: " << e.what();
  }
  const struct {
    const char* name;
    float size;
    float alpha;
    float left;  // where on the 8-pixel-wide screen the quad starts
    bool made;
  } cases[] = {
      {"Under", 4, 1, 0, false}, {"Cover", 8, 1, 0, true}, {"Shown", 4, 1, 2, true}, {"AlsoShown", 4, 0.5f, 0, true},
      {"Transparent", 4, 0, 0, false}, {"OffTheRight", 4, 1, 8, false},
  };
  // Each decode waits (for a while) until another runs beside it: made one after another, none
  // ever sees a second.
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
  bool together = false;
  std::set<std::string> made;
  std::vector<std::shared_ptr<Texture>> textures;
  display.Clear(Color::Black());
  for (const auto& c : cases) {
    auto texture = std::make_shared<Texture>();
    texture->name = c.name;
    texture->DeferPixels(8, 8, [&, name = std::string(c.name)] {
      std::unique_lock lock(mutex);
      made.insert(name);
      ++running;
      changed.notify_all();
      together = changed.wait_for(lock, std::chrono::seconds(5), [&] { return together || running > 1; }) || together;
      --running;
      return std::vector<std::uint8_t>(8 * 8 * 4, 255);
    });
    const Color tint{1, 1, 1, c.alpha};
    const std::vector<ScreenVertex> quad = {{{c.left, 0}, tint, {0, 0}}, {{c.left + c.size, 0}, tint, {1, 0}},
                                            {{c.left + c.size, c.size}, tint, {1, 1}}, {{c.left, c.size}, tint, {0, 1}}};
    display.DrawTriangles(texture.get(), quad, {0, 1, 2, 0, 2, 3});
    textures.push_back(std::move(texture));
  }
  display.Present();
  for (const auto& c : cases) EXPECT_EQ(made.contains(c.name), c.made) << c.name;
  if (std::thread::hardware_concurrency() > 1) {
    EXPECT_TRUE(together) << "two pictures made at once";
  }
}

// A decode made ahead by a worker is handed to its texture, not copied: the worker holds it, but
// never reads the pixels.
TEST(DeferredPixelsTest, APictureMadeAheadIsTakenNotCopied) {
  const std::uint8_t* made = nullptr;
  Texture texture;
  texture.DeferPixels(2, 2, [&made] {
    std::vector<std::uint8_t> pixels(2 * 2 * 4, 7);
    made = pixels.data();
    return pixels;
  });
  const std::shared_ptr<DeferredPixels> worker = texture.pendingPixels();
  worker->Make();
  EXPECT_EQ(texture.pixels().data(), made);
  EXPECT_EQ(texture.pixels()[0], 7);
}

// Each deferred picture counts its decodes; the queue must make each once, skip released ones,
// and leave every holder of a copied texture its pixels.
TEST(PictureDecodeQueue, EachPictureIsMadeOnceWhoeverAsksFirst) {
  std::atomic<int> decodes = 0;
  auto deferred = [&decodes](std::uint8_t shade) {
    auto texture = std::make_shared<Texture>();
    texture->DeferPixels(1, 1, [&decodes, shade] {
      ++decodes;
      return std::vector<std::uint8_t>{shade, shade, shade, 255};
    });
    return texture;
  };
  PictureDecodeQueue queue;
  queue.Begin();
  // The thread holds on a first picture until the released one is gone, so that it cannot have
  // begun that one before the release.
  std::promise<void> open;
  auto gate = std::make_shared<Texture>();
  gate->DeferPixels(1, 1, [wait = open.get_future().share()] {
    wait.wait();
    return std::vector<std::uint8_t>{0, 0, 0, 255};
  });
  queue.Submit(*gate);
  std::vector<std::shared_ptr<Texture>> kept;
  for (std::uint8_t shade = 0; shade < 40; ++shade) {
    kept.push_back(deferred(shade));
    queue.Submit(*kept.back());
    if (shade % 4 == 0) (void)kept.back()->pixels();  // read at once, racing the queue
  }
  auto released = deferred(99);
  queue.Submit(*released);
  const Texture copy = *kept[1];
  released.reset();
  open.set_value();
  queue.WaitUntilIdle();
  EXPECT_EQ(decodes.load(), 40) << "every kept picture once, the released one never";
  for (std::uint8_t shade = 0; shade < 40; ++shade) EXPECT_EQ(kept[shade]->pixels()[0], shade);
  EXPECT_EQ(copy.pixels()[0], 1) << "a copy shares the decode";
  EXPECT_EQ(kept[1]->pixels()[0], 1);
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
