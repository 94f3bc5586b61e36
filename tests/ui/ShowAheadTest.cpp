// A tree built hidden has its pictures read and decoded when asked, before its first frame shows it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Image.h"
#include "engine/render/PictureDecodeQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ShowAhead.h"

namespace engine {
namespace {

class ShowAhead : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder, which
    // TearDown deletes whole.
    folder_ = std::filesystem::temp_directory_path() / ("bt-show-ahead-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // Each file holds the same plain red picture, so a red of 1 read back later shows that the
    // file's pixels arrived.
    for (const char* name : {"World", "Widget", "Photo", "Elsewhere"}) WritePng(Texture(4, 3, {1, 0, 0, 1}), folder_ / (std::string(name) + ".png"));
    world.Service<Resources>().root = folder_;
    // A hidden minigame: its pictures sit on inactive objects below the root.
    GameObject& root = world.CreateObject("Minigame");
    GameObject& hidden = world.CreateObject("Hidden", &root.transform);
    hidden.SetActive(false);
    world.CreateObject("Site", &hidden.transform).AddComponent<SpriteRenderer>().sprite = "World";
    world.CreateObject("Button", &hidden.transform).AddComponent<Image>().sprite = "Widget";
    world.CreateObject("Cover", &hidden.transform).AddComponent<RawImage>().texture = "Photo";
    // This object lies outside the Minigame tree and is active, so it serves both as the picture
    // PrepareToShow must leave alone and as the owner of the scene routines.
    other_ = &world.CreateObject("Other").AddComponent<SpriteRenderer>();
    other_->sprite = "Elsewhere";
    root_ = &root;
  }
  // Runs after a skipped test body too, so the folder goes either way.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Load reads a picture that isn't cached yet but does not decode it; the tests that expect false
  // for an untouched picture rely on that.
  [[nodiscard]] bool Decoded(const char* name) { return world.Service<Resources>().Load<Texture>(name)->decoded(); }

  std::filesystem::path folder_;
  World world;
  GameObject* root_ = nullptr;
  SpriteRenderer* other_ = nullptr;
  bool started_ = false;
};

TEST_F(ShowAhead, AHeadlessDisplayDecodesThePicturesOfTheTreeInactiveOnesIncluded) {
  world.Service<Display>().Open({true, 8, 8});
  PrepareToShow(*root_);
  EXPECT_TRUE(Decoded("World")) << "a sprite renderer's picture";
  EXPECT_TRUE(Decoded("Widget")) << "an image's picture";
  EXPECT_TRUE(Decoded("Photo")) << "a raw image's picture";
  EXPECT_FALSE(Decoded("Elsewhere")) << "outside the tree";
}

TEST_F(ShowAhead, WithoutAnOpenDisplayNothingIsDecoded) {
  PrepareToShow(*root_);
  EXPECT_FALSE(Decoded("World"));
  EXPECT_FALSE(Decoded("Widget"));
}

TEST_F(ShowAhead, AHeadlessSceneHasEveryPictureDecodedAsItStarts) {
  world.Service<Display>().Open({true, 8, 8});
  // No frame is stepped after this, so the routine has to get everything decoded before it first
  // waits.
  other_->StartRoutine(PrepareSceneToShow(world));
  EXPECT_TRUE(Decoded("World")) << "a hidden sprite renderer's picture";
  EXPECT_TRUE(Decoded("Widget")) << "a hidden image's picture";
  EXPECT_TRUE(Decoded("Photo")) << "a hidden raw image's picture";
  EXPECT_TRUE(Decoded("Elsewhere")) << "another root's picture";
}

TEST_F(ShowAhead, AWindowedSceneHandsItsPicturesToTheDecoderAfterItsFirstFrame) {
  Display& display = world.Service<Display>();
  try {
    display.Open({false, 8, 8});
  } catch (const DisplayError& e) {
    GTEST_SKIP() << "no window here: " << e.what();
  }
  // Started in the scene's first frame, as a game's start does.
  world.AddSystem(FramePhase::BeforeUpdate, [this] {
    // The system runs in each frame, and the exchange lets only the first one start the routine,
    // so the second step does not prepare the scene again.
    if (!std::exchange(started_, true)) other_->StartRoutine(PrepareSceneToShow(world));
  });
  world.Step(1.0f / 60);
  EXPECT_EQ(world.Service<Resources>().CachedCount(), 0u) << "a picture read before the first frame was on screen";
  world.Step(0.6f);  // the decoder begins once the first frame has been on screen half a second
  // Decoding may still be going on when the step returns, so the files can only be deleted once
  // the queue is idle.
  world.Service<PictureDecodeQueue>().WaitUntilIdle();
  for (const char* name : {"World", "Widget", "Photo", "Elsewhere"}) {
    std::filesystem::remove(folder_ / (std::string(name) + ".png"));  // a decode from now on would fail
    EXPECT_EQ(world.Service<Resources>().Load<Texture>(name)->GetPixel(0, 0).r, 1.0f) << name << ": decoded ahead";
  }
}

TEST_F(ShowAhead, WithTheDisplayClosedASceneReadsNoPicture) {
  Display& display = world.Service<Display>();
  display.Open({true, 8, 8});
  // Opening before closing shows that the routine goes by the display's present state, not by its
  // having been open once. The cache count stays 0, so the files are not even read, let alone
  // decoded.
  display.Close();  // as an autoplay run does
  other_->StartRoutine(PrepareSceneToShow(world));
  world.Step(1.0f / 60);
  EXPECT_EQ(world.Service<Resources>().CachedCount(), 0u);
}

}  // namespace
}  // namespace engine
