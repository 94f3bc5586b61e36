// A tree built hidden has its pictures read and decoded when asked, before its first frame shows it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShowAhead.h"

namespace engine {
namespace {

class ShowAhead : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("bt-show-ahead-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    for (const char* name : {"World", "Widget", "Elsewhere"}) WritePng(Texture(4, 3, {1, 0, 0, 1}), folder_ / (std::string(name) + ".png"));
    world.Service<Resources>().root = folder_;
    // A hidden minigame: its pictures sit on inactive objects below the root.
    GameObject& root = world.CreateObject("Minigame");
    GameObject& hidden = world.CreateObject("Hidden", &root.transform);
    hidden.SetActive(false);
    world.CreateObject("Site", &hidden.transform).AddComponent<SpriteRenderer>().sprite = "World";
    world.CreateObject("Button", &hidden.transform).AddComponent<Image>().sprite = "Widget";
    world.CreateObject("Other").AddComponent<SpriteRenderer>().sprite = "Elsewhere";
    root_ = &root;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  [[nodiscard]] bool Decoded(const char* name) { return world.Service<Resources>().Load<Texture>(name)->decoded(); }

  std::filesystem::path folder_;
  World world;
  GameObject* root_ = nullptr;
};

TEST_F(ShowAhead, AHeadlessDisplayDecodesThePicturesOfTheTreeInactiveOnesIncluded) {
  world.Service<Display>().Open({true, 8, 8});
  PrepareToShow(*root_);
  EXPECT_TRUE(Decoded("World")) << "a sprite renderer's picture";
  EXPECT_TRUE(Decoded("Widget")) << "an image's picture";
  EXPECT_FALSE(Decoded("Elsewhere")) << "outside the tree";
}

TEST_F(ShowAhead, WithoutAnOpenDisplayNothingIsDecoded) {
  PrepareToShow(*root_);
  EXPECT_FALSE(Decoded("World"));
  EXPECT_FALSE(Decoded("Widget"));
}

}  // namespace
}  // namespace engine
