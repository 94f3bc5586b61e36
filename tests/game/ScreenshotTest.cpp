// Pictures of the game's screens, written for a person to look at: the start menu, the score panel
// after a result and both end-scene layouts, at 16:9 and 4:3 (the pause menu comes from the
// driver's script pause_menu.script). Each picture is also read back where a broken draw would
// change it: lit and unlit stars, the buttons of the layout shown, the panels that slid in.
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UILayout.h"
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

// Colours of the game's art where the checks below read it.
constexpr engine::Color kLitStar{0.984f, 0.784f, 0.208f, 1};
constexpr engine::Color kRestartOrange{0.945f, 0.596f, 0.216f, 1};
constexpr engine::Color kMenuBlue{0.290f, 0.471f, 0.737f, 1};
constexpr engine::Color kBoardNavy{0.141f, 0.196f, 0.290f, 1};
constexpr engine::Color kStartGreen{0.271f, 0.702f, 0.424f, 1};
constexpr engine::Color kIntroPaper{0.933f, 0.949f, 0.969f, 1};
constexpr engine::Color kSpeedUpOrange{0.859f, 0.545f, 0.204f, 1};
constexpr engine::Color kEmptyBar{0.282f, 0.243f, 0.204f, 1};

bool Near(engine::Color a, engine::Color b) {
  constexpr float tolerance = 0.04f;
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

std::string Describe(engine::Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace

class Screens : public GameFixture, public ::testing::WithParamInterface<Layout> {
 protected:
  void SetUp() override {
    DrawEveryFrame(GetParam().width, GetParam().height);
    GameFixture::SetUp();
  }
  void Shot(const std::string& name) {
    Screenshot(name + "_" + GetParam().suffix);
    EXPECT_TRUE(std::filesystem::exists("screenshots/" + name + "_" + GetParam().suffix + ".png"));
  }
  /// The colour drawn at a share (fx, fy) across an object's screen rectangle, from its bottom-left.
  engine::Color ColourIn(const std::string& path, float fx, float fy) {
    const engine::GameObject* object = world().FindObject(path);
    const auto rect = object ? engine::ScreenRectOf(*object) : std::nullopt;
    if (!rect) {
      ADD_FAILURE() << path << " is not on the screen";
      return {};
    }
    const int x = static_cast<int>(rect->x + fx * rect->width);
    const int y = static_cast<int>(rect->y + fy * rect->height);
    return world().Service<engine::Display>().ReadPixel(x, engine::Screen::height() - 1 - y);
  }
  void ExpectColour(const std::string& path, float fx, float fy, engine::Color expected) {
    const engine::Color drawn = ColourIn(path, fx, fy);
    EXPECT_TRUE(Near(drawn, expected)) << path << " shows " << Describe(drawn) << ", not " << Describe(expected);
  }
  /// Star `star` (1 to 3) of an end-scene job icon is drawn lit exactly when the job has that many.
  void ExpectEndStars(const std::string& job, int level, int fromStar = 1) {
    for (int star = fromStar; star <= 3; ++star) {
      const std::string path = "/EndScene/EndUI/Icons/" + job + "/Empty" + std::to_string(star);
      EXPECT_EQ(Near(ColourIn(path, 0.5f, 0.5f), kLitStar), star <= level) << path << " at level " << level;
    }
  }
  void ExpectTheButtonsOf(const std::string& layer) {
    ExpectColour("/EndScene/EndUI/" + layer + "/Buttons/RestartButton", 0.8f, 0.5f, kRestartOrange);
    ExpectColour("/EndScene/EndUI/" + layer + "/Buttons/MenuButton", 0.8f, 0.5f, kMenuBlue);
    ExpectColour("/EndScene/EndUI/" + layer + "/TotalBoard", 0.1f, 0.5f, kBoardNavy);
  }
  void PlayToTheEndScene(bool fullBridge) {
    StartRun();
    if (fullBridge) {
      for (Jobs job : {Jobs::BridgeRoad, Jobs::Foundation, Jobs::Pipe, Jobs::Truss}) {
        score().ScoreOf(job).rawScore = 30;
        score().ScoreOf(job).currentStarLevel = 3;
      }
      score().roadScore.currentStarLevel = 1;
      Win();
      ASSERT_TRUE(RunUntil([&] { return world().FindObject("/EndScene")->activeSelf(); }));
    } else {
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
  ExpectColour("/UI/StartPanel/StartButton", 0.8f, 0.5f, kStartGreen);
  ExpectColour("/UI/StartPanel/TitleBoard", 0.05f, 0.5f, kBoardNavy);
}

TEST_P(Screens, ScorePanelAfterAResult) {
  StartRun();
  Win();
  Run(4.2f);  // the result picture, then the bar, the "+N" and a star
  Shot("score_panel");
  // The credited job, and only it, shows its first star; nobody shows a second.
  int lit = 0;
  for (const auto& [job, name] : {std::pair{Jobs::BridgeRoad, "BridgeRoad"}, std::pair{Jobs::Pipe, "Pipe"},
                                  std::pair{Jobs::Road, "Road"}, std::pair{Jobs::Foundation, "Foundation"},
                                  std::pair{Jobs::Truss, "Truss"}}) {
    const std::string bar = std::string("/UI/ScorePanel/Frame/Jobs/") + name;
    const bool credited = score().ScoreOf(job).rawScore > 0;
    lit += credited;
    EXPECT_EQ(Near(ColourIn(bar + "/Star1/Empty", 0.5f, 0.5f), kLitStar), credited) << name;
    EXPECT_FALSE(Near(ColourIn(bar + "/Star2/Empty", 0.5f, 0.5f), kLitStar)) << name;
    if (!credited) ExpectColour(bar + "/Bar", 0.5f, 0.5f, kEmptyBar);
  }
  EXPECT_EQ(lit, 1);
}

TEST_P(Screens, IntroAndSpeedUp) {
  Send("/Game", "StartButton_OnClick");
  Run(1.5f);
  Shot("intro");
  ExpectColour("/UI/IntroPanel", 0.5f, 0.5f, kIntroPaper);
  ASSERT_TRUE(RunUntil([&] { return minigame() && !minigame()->dontAllowInteraction; }));
  for (int played = 1; played <= manager().gamesPerSpeedUp; ++played) {
    MiniGameBase* current = minigame();
    Win();
    if (played < manager().gamesPerSpeedUp) {
      ASSERT_TRUE(WaitForNextMinigame(current));
    }
  }
  ASSERT_TRUE(RunUntil([&] { return manager().speedUpPanel->shownPicture() != ""; }));
  Run(0.6f);
  Shot("speed_up");
  ExpectColour("/UI/SpeedUpPanel", 0.5f, 0.5f, kSpeedUpOrange);
}

TEST_P(Screens, EndSceneAfterAGameOver) {
  PlayToTheEndScene(false);
  Shot("end_scene_game_over");
  // The bridge road's stars, and the pipe's first at 4:3, lie under the ad tray.
  ExpectEndStars("Pipe", 2, 2);
  ExpectEndStars("Road", 1);
  ExpectEndStars("Foundation", 1);
  ExpectEndStars("Truss", 2);
  ExpectTheButtonsOf("GameOverButtons");
}

TEST_P(Screens, EndSceneAfterAFullBridge) {
  PlayToTheEndScene(true);
  Shot("end_scene_full_bridge");
  ExpectEndStars("Road", 1);
  ExpectEndStars("Foundation", 3);
  ExpectEndStars("Truss", 3);
  ExpectTheButtonsOf("FullBridgeButtons");
  Send("/EndScene/EndUI/Icons/Truss", "ClickForMoreInfo");
  Run(1);
  Shot("end_scene_pop_up");
  for (const char* star : {"Star1", "Star2", "Star3"})
    ExpectColour(std::string("/EndScene/EndUI/PopUp/Stars/") + star, 0.5f, 0.5f, kLitStar);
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
