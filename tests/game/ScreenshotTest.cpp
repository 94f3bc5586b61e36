// Pictures of the game's screens, written for a person to look at: the start menu, the score panel
// after a result and both end-scene layouts, at 16:9 and 4:3 (the pause menu comes from the
// driver's script pause_menu.script).
#include <filesystem>

#include "engine/platform/Display.h"
#include "src/game/GamePanel.h"
#include "tests/game/GameFixture.h"

namespace {

// One screen size to draw at. The suffix goes into both the picture's file name and the test's
// name, so it has to be unique and made of letters and digits.
struct Layout {
  const char* suffix;
  int width;
  int height;
};

void PrintTo(const Layout& c, std::ostream* out) { *out << c.suffix; }
const Layout layouts[] = {{"16x9", 1280, 720}, {"4x3", 960, 720}};

}  // namespace

class Screens : public GameFixture, public ::testing::WithParamInterface<Layout> {
 protected:
  void SetUp() override {
    // The size is set before the base SetUp, so that the game is launched with drawing already on
    // at this layout.
    DrawEveryFrame(GetParam().width, GetParam().height);
    GameFixture::SetUp();
  }
  void Shot(const std::string& name) {
    Screenshot(name + "_" + GetParam().suffix);
    // For "start_menu" at 16:9 this is screenshots/start_menu_16x9.png, relative to the working
    // directory. Only the file's existence is checked; its look is left to the viewer.
    EXPECT_TRUE(std::filesystem::exists("screenshots/" + name + "_" + GetParam().suffix + ".png"));
  }
  void PlayToTheEndScene(bool fullBridge) {
    StartRun();
    if (fullBridge) {
      // These four jobs make a full bridge once the win below is credited. The road gets a level
      // of its own afterwards, so its icon has something to show.
      for (Jobs job : {Jobs::BridgeRoad, Jobs::Foundation, Jobs::Pipe, Jobs::Truss}) {
        score().ScoreOf(job).rawScore = 30;
        score().ScoreOf(job).currentStarLevel = 3;
      }
      score().roadScore.currentStarLevel = 1;
      Win();
      ASSERT_TRUE(RunUntil([&] { return world().FindObject("/EndScene")->activeSelf(); }));
    } else {
      // Different levels, all below 3, give the icons some variety without completing a bridge, so
      // that the run ends by strikes.
      score().pipeScore.currentStarLevel = 2;
      score().roadScore.currentStarLevel = 1;
      score().trussScore.currentStarLevel = 2;
      score().bridgeRoadScore.currentStarLevel = 1;
      score().foundationScore.currentStarLevel = 1;
      ASSERT_TRUE(FailUntilGameOver());
    }
    Run(4);
  }
};

TEST_P(Screens, StartMenu) {
  Run(1);
  Shot("start_menu");
}

TEST_P(Screens, ScorePanelAfterAResult) {
  StartRun();
  Win();
  // The result picture takes 1.8 s of this, which puts the shot 2.4 s into the crediting.
  Run(4.2f);  // the result picture, then the bar, the "+N" and a star
  Shot("score_panel");
}

TEST_P(Screens, IntroAndSpeedUp) {
  Send("/Game", "StartButton_OnClick");
  Run(1.5f);
  Shot("intro");
  ASSERT_TRUE(RunUntil([&] { return minigame() && !minigame()->dontAllowInteraction; }));
  for (int played = 1; played <= manager().gamesPerSpeedUp; ++played) {
    MiniGameBase* current = minigame();
    Win();
    // After the last win the speed-up panel comes before the next minigame. Waiting for that
    // minigame here would run past the panel and miss the shot.
    if (played < manager().gamesPerSpeedUp) {
      ASSERT_TRUE(WaitForNextMinigame(current));
    }
  }
  // The picture's name is empty while a panel is not shown, so a name here means the panel has
  // begun to appear. The 0.6 s after it let it slide in.
  ASSERT_TRUE(RunUntil([&] { return manager().speedUpPanel->shownPicture() != ""; }));
  Run(0.6f);
  Shot("speed_up");
}

TEST_P(Screens, EndSceneAfterAGameOver) {
  PlayToTheEndScene(false);
  Shot("end_scene_game_over");
}

TEST_P(Screens, EndSceneAfterAFullBridge) {
  PlayToTheEndScene(true);
  Shot("end_scene_full_bridge");
  Send("/EndScene/EndUI/Icons/Truss", "ClickForMoreInfo");
  Run(1);
  Shot("end_scene_pop_up");
}

TEST_P(Screens, EndSceneOfTheSecondBridgeLook) {
  // Stored after the launch but before the bridge is finished, so the end scene has to read the
  // look when it is shown and pick GoodTruss_1.
  engine::Settings().SetInt("CurrentBridge", 1);
  PlayToTheEndScene(true);
  EXPECT_TRUE(world().FindObject("/EndScene/Bridge/GoodTruss_1")->activeSelf());
  Shot("end_scene_second_look");
}

INSTANTIATE_TEST_SUITE_P(Game, Screens, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.suffix); });
