#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "tests/engine/TestComponents.h"

namespace {

using enginetest::Mover;

class ResourcesTest : public ::testing::Test {
 protected:
  engine::World world;
  enginetest::TempAssets assets{world};
  engine::Resources& resources = world.Service<engine::Resources>();

  /// Steps frames, letting the loads finish between them, until `request` is done; returns how many.
  int FramesUntilDone(const engine::TemplateRequest& request) {
    int frames = 0;
    while (!request.isDone && frames < 100) {
      world.WaitForAsyncWork(std::chrono::milliseconds(1000));
      world.Step(0.02f);
      ++frames;
    }
    return frames;
  }
};

TEST_F(ResourcesTest, AnAsynchronousTemplateLoadFinishesOnALaterFrame) {
  assets.Write("Minigames/Hammer.json", R"({"name": "Hammer", "components": [{"type": "Mover", "speed": 3}]})");
  auto request = resources.LoadTemplateAsync("Minigames/Hammer");
  world.WaitForAsyncWork(std::chrono::milliseconds(1000));  // the parse is over, yet not reported
  EXPECT_FALSE(request->isDone);
  EXPECT_EQ(FramesUntilDone(*request), 1);
  ASSERT_TRUE(request->asset) << request->error;
  engine::GameObject& made = engine::Instantiate(world, *request->asset);
  EXPECT_EQ(made.name, "Hammer");
  EXPECT_FLOAT_EQ(made.GetComponent<Mover>()->speed, 3);
}

TEST_F(ResourcesTest, ACachedTemplateIsStillReportedOnALaterFrame) {
  assets.Write("T.json", R"({"name": "T"})");
  auto first = resources.LoadTemplate("T");
  auto request = resources.LoadTemplateAsync("T");
  EXPECT_FALSE(request->isDone);
  EXPECT_EQ(FramesUntilDone(*request), 1);
  EXPECT_EQ(request->asset, first);
}

TEST_F(ResourcesTest, AsynchronousLoadsOfMissingOrBrokenFilesFailWithTheReason) {
  assets.Write("Broken.json", "{\"name\": ");
  auto missing = resources.LoadTemplateAsync("Minigames/Nope");
  auto broken = resources.LoadTemplateAsync("Broken");
  EXPECT_FALSE(missing->isDone);
  FramesUntilDone(*missing);
  FramesUntilDone(*broken);
  EXPECT_EQ(missing->asset, nullptr);
  EXPECT_NE(missing->error.find("missing asset 'Minigames/Nope'"), std::string::npos) << missing->error;
  EXPECT_EQ(broken->asset, nullptr);
  EXPECT_NE(broken->error.find("Broken.json: not valid JSON"), std::string::npos) << broken->error;
}

TEST_F(ResourcesTest, AMissingAssetNamesItsPath) {
  try {
    (void)resources.LoadText("Strings/Missing");
    FAIL() << "no error";
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("'Strings/Missing'"), std::string::npos) << error.what();
  }
  EXPECT_THROW((void)resources.LoadTemplate("../outside"), engine::AssetError);
}

TEST_F(ResourcesTest, TextsAreCachedReleasedAndListed) {
  assets.Write("Strings/English.xml", "<strings/>");
  assets.Write("Strings/Spanish.xml", "<strings/>");
  assets.Write("Strings/notes.md", "not a text resource");
  assets.Write("Strings/Sub/Deeper.txt", "deeper");
  auto text = resources.LoadText("Strings/English");
  EXPECT_EQ(text->text, "<strings/>");
  EXPECT_EQ(resources.LoadText("Strings/English"), text);
  EXPECT_EQ(resources.ListTexts("Strings"), (std::vector<std::string>{"Strings/English", "Strings/Spanish"}));

  (void)resources.LoadText("Strings/Spanish");
  EXPECT_EQ(resources.CachedCount(), 2u);
  resources.UnloadUnusedAssets();  // Spanish has no holder left
  EXPECT_EQ(resources.CachedCount(), 1u);
  assets.Write("Strings/English.xml", "<changed/>");
  EXPECT_EQ(resources.LoadText("Strings/English")->text, "<strings/>");
  resources.Release("Strings/English");
  EXPECT_EQ(resources.LoadText("Strings/English")->text, "<changed/>");
  EXPECT_EQ(text->text, "<strings/>");  // the old holder keeps its copy
}

}  // namespace

namespace {

/// Outstanding work that spends whatever time it is offered and records how often it was asked.
struct SlowSource final : engine::AsyncSource {
  int calls = 0;
  void Poll() override {}
  [[nodiscard]] bool Pending() const override { return true; }
  void WaitForProgress(std::chrono::milliseconds) override { ++calls; }
};

// A download that eats the frame's wait must not leave a local template load uncollected: that made
// the frame a template arrives on depend on the machine's load.
TEST(AsyncWorkTest, EveryPendingSourceIsWaitedOnEvenWithTheLimitSpent) {
  engine::World world;
  SlowSource download, later;
  world.AddAsyncSource(download);
  world.AddAsyncSource(later);
  world.WaitForAsyncWork(std::chrono::milliseconds(0));
  EXPECT_EQ(download.calls, 1);
  EXPECT_EQ(later.calls, 1);
  world.RemoveAsyncSource(download);
  world.RemoveAsyncSource(later);
}

/// Work that needs `steps` waits to finish, then only waits for Poll to collect it.
struct SteppedSource final : engine::AsyncSource {
  explicit SteppedSource(int steps) : left(steps) {}
  int left;
  int calls = 0;
  void Poll() override {}
  [[nodiscard]] bool Pending() const override { return true; }
  [[nodiscard]] bool InProgress() const override { return left > 0; }
  void WaitForProgress(std::chrono::milliseconds) override {
    ++calls;
    if (left > 0) --left;
  }
};

// An answer that needed a second wait reached a later frame on a slower machine, so seeded
// runs differed; and work already done must not hold the wait until its limit.
TEST(AsyncWorkTest, TheWaitLastsUntilEverySourceIsDoneAndNoLonger) {
  engine::World world;
  SteppedSource transfer(3), loaded(0);
  world.AddAsyncSource(transfer);
  world.AddAsyncSource(loaded);
  world.WaitForAsyncWork(std::chrono::hours(1));
  EXPECT_EQ(transfer.left, 0);
  EXPECT_EQ(transfer.calls, 3);
  EXPECT_EQ(loaded.calls, 0) << "done, waiting only to be collected";
  world.RemoveAsyncSource(transfer);
  world.RemoveAsyncSource(loaded);
}

}  // namespace
