// Restart and return to the menu from the pause menu while the scoring has a panel up: every
// panel the run showed is away again, after the flow and in the next run's first minigame.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "src/game/GamePanel.h"
#include "tests/game/GameFixture.h"

namespace {

/// How far a panel rests from the middle of the screen when it is away (its slide's ends).
constexpr float kAwayY = 900;

/// Which panel the scoring has up when the pause menu is opened, and which button leaves the run.
struct LeaveWithPanelUp {
  const char* panel;
  const char* button;
};
void PrintTo(const LeaveWithPanelUp& c, std::ostream* out) { *out << c.button << " while " << c.panel << " is up"; }

class LeavingARun : public GameFixture, public ::testing::WithParamInterface<LeaveWithPanelUp> {
 protected:
  [[nodiscard]] float PanelY(const std::string& path) {
    engine::GameObject* panel = world().FindObject(path);
    if (!panel) throw std::runtime_error("no panel at " + path);
    return panel->transform.localPosition.y;
  }
  [[nodiscard]] bool Covers(const std::string& path) { return std::fabs(PanelY(path)) < 1; }
  [[nodiscard]] bool Away(const std::string& path) { return std::fabs(PanelY(path)) >= kAwayY - 1; }
  /// Those of `panels` that are not away, with where they stand.
  [[nodiscard]] std::vector<std::string> NotAway(const std::vector<std::string>& panels) {
    std::vector<std::string> shown;
    for (const std::string& path : panels)
      if (!Away(path)) shown.push_back(path + " at y " + std::to_string(PanelY(path)));
    return shown;
  }

  /// Wins or fails `count` minigames, each up to the next one taking input.
  void PlayThrough(int count, bool win) {
    for (int played = 0; played < count; ++played) {
      MiniGameBase* current = minigame();
      if (win) Win();
      else Fail();
      ASSERT_TRUE(WaitForNextMinigame(current));
    }
  }
  /// Plays results until the scoring brings `panel` up.
  void BringUp(const std::string& panel) {
    if (panel == "/UI/SpeedUpPanel") {
      ASSERT_NO_FATAL_FAILURE(PlayThrough(manager().gamesPerSpeedUp - 1, true));
      Win();
    } else if (panel == "/UI/GameOverPanel") {
      ASSERT_NO_FATAL_FAILURE(PlayThrough(score().maxStrikes - 1, false));
      Fail();
    } else if (panel == "/UI/BridgeCreatedPanel") {
      for (Jobs job : {Jobs::BridgeRoad, Jobs::Foundation, Jobs::Pipe, Jobs::Truss}) {
        score().ScoreOf(job).rawScore = score().threeStarScore;
        score().ScoreOf(job).currentStarLevel = 3;
      }
      Win();
    } else {
      Fail();  // the job board comes up to credit it
    }
    ASSERT_TRUE(RunUntil([&] { return Covers(panel); })) << panel << " never came up";
  }
};

const std::vector<std::string> kRunPanels = {"/UI/ResultPanel", "/UI/ScorePanel", "/UI/SpeedUpPanel", "/UI/GameOverPanel",
                                             "/UI/BridgeCreatedPanel", "/UI/PausedPanel", "/UI/ReturnToMenuPanel", "/UI/IntroPanel"};

TEST_P(LeavingARun, PutsEveryPanelOfTheRunAway) {
  const LeaveWithPanelUp& c = GetParam();
  StartRun();
  BringUp(c.panel);
  Send("/Game", "PauseButton_OnTap");
  Run(0.6f);
  const engine::Ref<MiniGameBase> before(minigame());
  Send("/Game", c.button);

  if (std::string(c.button) == "ResetButton_PauseMenu_OnTap") {
    ASSERT_TRUE(RunUntil([&] { return Covers("/UI/StartPanel") && Away("/UI/ReturnToMenuPanel"); }))
        << "the start menu never came back";
    EXPECT_EQ(NotAway(kRunPanels), std::vector<std::string>{}) << "behind the start menu";
    Send("/Game", "StartButton_OnClick");
  }
  ASSERT_TRUE(WaitForNextMinigame(before.Get()));
  std::vector<std::string> panels = kRunPanels;
  panels.push_back("/UI/StartPanel");
  EXPECT_EQ(NotAway(panels), std::vector<std::string>{}) << "over the next run's first minigame";
  EXPECT_EQ(engine::Time().timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Game, LeavingARun,
    ::testing::ValuesIn([] {
      std::vector<LeaveWithPanelUp> cases;
      for (const char* panel : {"/UI/ScorePanel", "/UI/SpeedUpPanel", "/UI/GameOverPanel", "/UI/BridgeCreatedPanel"})
        for (const char* button : {"RestartButton_PauseMenu_OnTap", "ResetButton_PauseMenu_OnTap"}) cases.push_back({panel, button});
      return cases;
    }()),
    [](const auto& info) {
      const std::string panel = std::string(info.param.panel).substr(4);
      const std::string button = info.param.button;
      return button.substr(0, button.find('_')) + "With" + panel + "Up";
    });

}  // namespace
