// Each trade game shows its work moving while its meter or stage runs: two pictures of the site
// half a second apart differ, and a meter game's stop once the meter stops.
#include <filesystem>

#include "engine/render/RenderPipeline.h"
#include "engine/platform/Texture.h"
#include "src/minigames/MeterBasedMinigame.h"
#include "src/minigames/OrderedTapsMinigame.h"
#include "src/minigames/SteppingMeterGame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

class TradeWorkMoves : public MinigameFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  TradeWorkMoves() {
    world.Service<engine::Display>().Open({.headless = true, .width = 1280, .height = 720});
    // Only the sampled frames are drawn.
    world.Service<engine::RenderPipeline>().drawEveryFrame = false;
  }

  /// The site's colours on a grid over the picture above the meter and below the instruction.
  std::vector<engine::Color> Site() {
    world.Service<engine::RenderPipeline>().RenderFrame();
    std::vector<engine::Color> samples;
    const engine::Texture frame = world.Service<engine::Display>().CaptureFrame();
    for (int y = 150; y < 520; y += 3)
      for (int x = 0; x < 1280; x += 3) samples.push_back(frame.GetPixel(x, frame.height() - 1 - y));
    return samples;
  }
  static int Differences(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 0.1f) ++n;
    return n;
  }
  /// Runs the work: holds button 1, presses the step key now and then, or lets a stop meter run.
  void Work(MeterBasedMinigame& m, float seconds) {
    const bool stepping = dynamic_cast<SteppingMeterGame*>(&m) != nullptr;
    for (float t = 0; t < seconds; t += 0.25f) {
      if (stepping) {
        KeyDown("Space");
        KeyUp("Space");
        Step(0.25f - 2 * kFrame);
      } else {
        Step(0.25f);
      }
    }
  }
};

class TradeStagesShow : public TradeWorkMoves {};

TEST_P(TradeStagesShow, TheSiteChangesWhileAStagePlays) {
  auto& m = Load<OrderedTapsMinigame>(GetParam());
  Begin(m);
  Step(3 * kFrame);
  auto before = Site();
  for (auto& b : m.buttons)
    if (b && !b->failOnPress && b->gameObject().ActiveInHierarchy()) {
      Tap(b->gameObject().Path());
      break;
    }
  // A stage that plays is compared with its own start; a barrel is placed at once.
  if (m.inStage()) before = Site();
  Step(0.3f);
  std::filesystem::create_directories("screenshots");
  world.Service<engine::Display>().SaveScreenshot(std::filesystem::path("screenshots") / (std::string(GetParam()) + "_work.png"));
  EXPECT_GT(Differences(before, Site()), 20) << GetParam() << ": the tap's stage shows no work";
}

INSTANTIATE_TEST_SUITE_P(Variants, TradeStagesShow,
                         ::testing::Values("LinePaintingGame", "WeldingGame", "RebarSolo", "BarrelPlacingGame", "HarnessHeroGame"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(TradeWorkMoves, TheSiteMovesWhileTheMeterRunsAndStandsStillAfter) {
  auto& m = Load<MeterBasedMinigame>(GetParam());
  Begin(m);
  const bool stepping = dynamic_cast<SteppingMeterGame*>(&m) != nullptr;
  if (m.startOnPress && !stepping) KeyDown("1");
  Work(m, 0.25f);
  const auto first = Site();
  std::filesystem::create_directories("screenshots");
  world.Service<engine::Display>().SaveScreenshot(std::filesystem::path("screenshots") / (std::string(GetParam()) + "_work.png"));
  Work(m, 0.5f);
  const auto second = Site();
  EXPECT_GT(Differences(first, second), 20) << GetParam() << ": the work does not move while the meter runs";

  if (m.startOnPress && !stepping) KeyUp("1");
  else if (stepping) {
    KeyDown("Return");
    KeyUp("Return");
  }
  else KeyDown("Space");
  Step(1);  // a driver lifting or a signaller's stop sign plays out
  ASSERT_TRUE(m.resultReported());
  const auto stopped = Site();
  Step(0.5f);
  EXPECT_EQ(Differences(stopped, Site()), 0) << GetParam() << ": the work moves on after the meter stopped";
}

INSTANTIATE_TEST_SUITE_P(Variants, TradeWorkMoves,
                         ::testing::Values("ConcretePour", "CraneLift", "CofferdamGame", "CranePlaceGame", "ExcavatorMinigame", "LaserLevelGame",
                                           "PPEHardhatGame", "WoodFramingGame", "HammerTimeScript", "HandSignalingGame"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
