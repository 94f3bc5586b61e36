// Pictures of a meter game and an ordered-tap game in play inside the game scene (with its
// countdown bar and pause button), drawn by the headless display; pixels are checked where the
// meter and the buttons must be.
#include <filesystem>

#include "engine/ui/Button.h"
#include "src/autoplay/Finger.h"
#include "src/game/GameManager.h"
#include "src/minigames/MeterBasedMinigame.h"
#include "src/minigames/OrderedTapsMinigame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

struct ScreenSize {
  const char* suffix;
  int width;
};

void PrintTo(const ScreenSize& c, std::ostream* out) { *out << c.suffix; }

class Screenshot : public MinigameFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  Screenshot() {
    engine::Screen::SetSize(GetParam().width, 720);
    world.Service<engine::Display>().Open({.headless = true, .width = GetParam().width, .height = 720});
    engine::LoadSceneFile(world, "Scenes/Game");
    manager = GameManager::instance.Get();
    manager->allMinigameNames = {"FlangeBolts", "DeckInspection"};
    manager->shuffleGames = false;
  }

  /// Taps the start menu's button once it can be reached, and waits for the first minigame to play.
  MiniGameBase& StartRun() {
    StepUntil([&] {
      for (engine::Button* b : world.FindObjectsOfType<engine::Button>())
        for (const auto& call : b->onClick.calls)
          if (call.method == "StartButton_OnClick" && autoplay::Finger::Reaches(b->gameObject())) {
            Tap(b->gameObject().Path());
            return true;
          }
      return false;
    });
    return PlayingMinigame();
  }
  MiniGameBase& PlayingMinigame(MiniGameBase* previous = nullptr) {
    // Held by reference, since the next instance may be made where the destroyed one was.
    const engine::Ref<MiniGameBase> before(previous);
    StepUntil([&] {
      MiniGameBase* m = manager->currentMinigame.Get();
      return m && m != before.Get() && m->gameActive && !m->dontAllowInteraction;
    }, 20);
    Step(0.5f);  // the panels have slid away
    return *manager->currentMinigame;
  }

  /// Writes "screenshots/<name>.png" in the test's working folder (the build's test folder).
  std::filesystem::path Save(const std::string& name) {
    const std::filesystem::path folder = "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + GetParam().suffix + ".png");
    world.Service<engine::Display>().SaveScreenshot(file);
    return file;
  }
  /// The colour at a screen point (pixels from the bottom-left) of the last frame.
  engine::Color PixelAt(engine::Vector2 screen) {
    return world.Service<engine::Display>().ReadPixel(static_cast<int>(screen.x), 719 - static_cast<int>(screen.y));
  }

  GameManager* manager;
};

TEST_P(Screenshot, MeterAndOrderedTapGamesInPlay) {
  auto& meter = dynamic_cast<MeterBasedMinigame&>(StartRun());
  KeyDown("1");
  StepUntil([&] { return meter.meter->value > 0.45f; });
  EXPECT_TRUE(std::filesystem::exists(Save("minigame_meter")));
  const engine::Color wrench = PixelAt(CentreOf("/FlangeBolts/Canvas/Stage/Wrench2") + engine::Vector2{-30, -30});
  EXPECT_GT(wrench.b, wrench.r + 0.2f) << "the blue wrench button shows";
  const auto fill = engine::ScreenRectOf(*world.FindObject("/FlangeBolts/Canvas/Stage/Meter/FillArea/Fill"));
  ASSERT_TRUE(fill);
  const engine::Color orange = PixelAt({fill->x + fill->width * 0.5f, fill->y + fill->height * 0.5f});
  EXPECT_GT(orange.r, 0.8f) << "the meter's orange fill";
  EXPECT_LT(orange.b, 0.4f);
  meter.TellMeTimeIsUp();  // on to the next minigame

  auto& taps = dynamic_cast<OrderedTapsMinigame&>(PlayingMinigame(&meter));
  Tap("/DeckInspection/Canvas/Stage/Bolt1");
  Step(0.3f);
  EXPECT_TRUE(std::filesystem::exists(Save("minigame_ordered_taps")));
  const engine::Color done = PixelAt(CentreOf("/DeckInspection/Canvas/Stage/DoneButton") + engine::Vector2{-60, 0});
  EXPECT_GT(done.g, done.r + 0.2f) << "the green end button";
  const engine::Color bolt = PixelAt(CentreOf("/DeckInspection/Canvas/Stage/Bolt2") + engine::Vector2{28, 0});
  EXPECT_NEAR(bolt.r, bolt.b, 0.15f) << "a grey steel bolt";
  EXPECT_TRUE(taps.buttons[0]->hit);
}

INSTANTIATE_TEST_SUITE_P(Screens, Screenshot, ::testing::Values(ScreenSize{"", 1280}, ScreenSize{"_4x3", 960}),
                         [](const auto& info) { return info.param.width == 1280 ? std::string("Wide") : std::string("FourThree"); });

}  // namespace
