// A run through the real game scene: results, speed-ups, game over, full bridge, pause and the
// flows that leave a run.
#include <fstream>
#include <unistd.h>

#include "engine/core/Resources.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/game/GamePanel.h"
#include "tests/game/GameFixture.h"

// Found by argument-dependent lookup, so it stands in the enum's own (global) namespace.
void PrintTo(FailTypes kind, std::ostream* out) { *out << engine::WriteValue(kind).get<std::string>(); }

namespace {

// Writes the raw score and the star level together so that the two agree. No crediting runs here,
// so the full bridge is noticed only when the next result is credited, which is why the callers
// follow this with a win.
void GiveThreeStars(ScorePanelController& score, std::initializer_list<Jobs> jobs) {
  for (Jobs job : jobs) {
    score.ScoreOf(job).rawScore = score.threeStarScore;
    score.ScoreOf(job).currentStarLevel = 3;
  }
}

}  // namespace

TEST_F(GameFixture, StartButtonPlaysTheFirstMinigameUnderItsTimeLimit) {
  StartRun();
  MiniGameBase& m = *minigame();
  EXPECT_EQ(manager().currentMinigameIndex, 0);
  // The limit is the base time scaled by the difficulty level, but never less than the minigame's
  // minimum. With a base of 5 s, a minimum of 4 s and a level of 0.7, the 3.5 s would be raised to
  // 4 s.
  EXPECT_FLOAT_EQ(manager().currentGameTimeLimit(),
                  std::max(m.minTimeLimit, manager().currentDifficultyLevel * m.baseTimeLimit));
  EXPECT_FALSE(manager().nonGameCamera->enabled());
  // A second tap on start does nothing while the run goes on.
  Send("/Game", "StartButton_OnClick");
  Run(3);
  EXPECT_EQ(minigame(), &m);
}

TEST_F(GameFixture, AWinShowsTheWinPictureCreditsAJobAndPlaysTheNextMinigame) {
  StartRun();
  MiniGameBase* first = minigame();
  // Copied while the minigame is certainly alive, so the check after the win does not have to read
  // it from an object that may be on its way out.
  const std::string winSprite = first->winSprite;
  Win();
  // 0.2 s lies well inside the 1.8 s for which the result is shown, before anything is credited.
  Run(0.2f);
  EXPECT_TRUE(manager().gameResultsShowing());
  EXPECT_EQ(manager().minigameResultPanel->shownPicture(), winSprite);
  EXPECT_TRUE(log.Contains("Won game with: COMPLETED"));
  ASSERT_TRUE(WaitForNextMinigame(first));
  EXPECT_EQ(score().totalScore, score().scoreStepValue);
  EXPECT_EQ(score().currentStrike, 0);
  EXPECT_EQ(manager().currentMinigameIndex, 1);
  // One minigame in the world means that the finished one was removed and not just replaced as the
  // current one.
  EXPECT_EQ(world().FindObjectsOfType<MiniGameBase>().size(), 1u);
}

class FailureKinds : public GameFixture, public ::testing::WithParamInterface<FailTypes> {};

TEST_P(FailureKinds, EachFailureShowsTheFailPictureAndCostsAStrike) {
  StartRun();
  MiniGameBase* first = minigame();
  const std::string failSprite = first->failSprite;
  // A timeout is not reported by hand. The countdown is left to run out, with 30 s as the upper
  // bound, so this case also covers the path from the timer to the failure.
  if (GetParam() == FailTypes::TIMEOUT) {
    ASSERT_TRUE(RunUntil([&] { return first->gameOver; }, 30));
  } else {
    Fail(GetParam());
  }
  Run(0.2f);
  EXPECT_EQ(manager().minigameResultPanel->shownPicture(), failSprite);
  EXPECT_TRUE(log.Contains("Failed game with: " + engine::WriteValue(GetParam()).get<std::string>()));
  ASSERT_TRUE(WaitForNextMinigame(first));
  EXPECT_EQ(score().currentStrike, 1);
  // A failure takes points off, but the total started at 0 and does not go below it.
  EXPECT_EQ(score().totalScore, 0);
}

// The tests are named after the enum's own text. The word "template" is required because the type
// of info is not known until the lambda is instantiated, and "get<" would otherwise be read as a
// comparison.
INSTANTIATE_TEST_SUITE_P(Game, FailureKinds,
                         ::testing::Values(FailTypes::TIMEOUT, FailTypes::WRONG_BUTTON, FailTypes::WRONG_TIME_EARLY,
                                           FailTypes::WRONG_TIME_LATE),
                         [](const auto& info) { return engine::WriteValue(info.param).template get<std::string>(); });

TEST_F(GameFixture, ASpeedUpFollowsEveryGamesPerSpeedUpResults) {
  StartRun();
  const float step = manager().difficultyIncreaseStepValue;
  // The level has to stay at 1 until the last of the counted results is in, so it is checked at
  // the start of each round. Just one of the rounds is a failure, which keeps the run clear of the
  // third strike that would end it.
  for (int played = 1; played <= manager().gamesPerSpeedUp; ++played) {
    MiniGameBase* current = minigame();
    EXPECT_FLOAT_EQ(manager().currentDifficultyLevel, 1) << played;
    if (played == 2) {
      Fail();  // failures count towards the speed-up too
    } else {
      Win();
    }
    ASSERT_TRUE(WaitForNextMinigame(current));
  }
  EXPECT_FLOAT_EQ(manager().currentDifficultyLevel, 1 - step);
  EXPECT_EQ(manager().gamesPlayedSinceLastSpeedUp(), 0);
  // The minigame that follows the speed-up must already be played at the lowered level. With a
  // step of 0.1 and a base time of 5 s its limit is 4.5 s, unless its minimum is higher.
  MiniGameBase& m = *minigame();
  EXPECT_FLOAT_EQ(manager().currentGameTimeLimit(), std::max(m.minTimeLimit, (1 - step) * m.baseTimeLimit));
}

TEST_F(GameFixture, TheLastStrikeEndsTheRunInTheGameOverEndScene) {
  StartRun();
  // The default of -1 stands for a key that was never stored, so the comparison after the game
  // over would notice even a first write of 0.
  const int bridgeBefore = engine::Settings().GetInt("CurrentBridge", -1);
  ASSERT_TRUE(FailUntilGameOver());
  EXPECT_TRUE(score().gameIsOver);
  Run(3);
  EXPECT_TRUE(manager().endSceneCamera->enabled());
  EXPECT_EQ(world().FindObjectsOfType<MiniGameBase>().size(), 0u);
  EXPECT_EQ(engine::Settings().GetInt("CurrentBridge", -1), bridgeBefore);
  EXPECT_FALSE(engine::Settings().HasKey("CompletedABridge"));
}

TEST_F(GameFixture, AFullBridgeAdvancesTheLookAndLastsAcrossLaunches) {
  StartRun();
  // Jobs::Road is left out on purpose, since a bridge is complete without it.
  GiveThreeStars(score(), {Jobs::BridgeRoad, Jobs::Foundation, Jobs::Pipe, Jobs::Truss});
  Win();
  ASSERT_TRUE(RunUntil([&] { return world().FindObject("/EndScene")->activeSelf(); }));
  Run(1);
  EXPECT_TRUE(score().fullBridgeCreated);
  EXPECT_EQ(score().fullBridgeCount, 1);
  // The bridge on show still has look 0, while the stored look has already moved on to 1 for the
  // next bridge.
  EXPECT_TRUE(world().FindObject("/EndScene/Bridge/GoodTruss_0")->activeSelf());
  EXPECT_EQ(engine::Settings().GetInt("CurrentBridge"), 1);
  EXPECT_EQ(engine::Settings().GetInt("CompletedABridge"), 1);

  // After the relaunch the look and the menu picture can only come from the stored settings. The
  // manager is fetched through its accessor again, not through a reference taken before.
  Relaunch();
  EXPECT_EQ(engine::Settings().GetInt("CurrentBridge"), 1);
  EXPECT_EQ(engine::Settings().GetInt("CompletedABridge"), 1);
  EXPECT_EQ(manager().startPanel->shownPicture(), "Images/Background_MainMenu_Bridge");
}

TEST_F(GameFixture, ANewBridgeKeepsDifficultyTotalAndStrikes) {
  StartRun();
  MiniGameBase* current = minigame();
  Fail();
  ASSERT_TRUE(WaitForNextMinigame(current));
  // A level set by hand differs from the 1 of a fresh run. Together with the strike from the
  // failure above, it shows whether the new bridge carries the run on or starts it over.
  manager().currentDifficultyLevel = 0.7f;
  GiveThreeStars(score(), {Jobs::BridgeRoad, Jobs::Foundation, Jobs::Pipe, Jobs::Truss});
  Win();
  ASSERT_TRUE(RunUntil([&] { return world().FindObject("/EndScene")->activeSelf(); }));
  Run(3);
  // Read only after the crediting has had time to finish, so that the total includes the win that
  // completed the bridge.
  const int total = score().totalScore;
  Send("/Game", "StartNewBridge_OnTap");
  ASSERT_TRUE(WaitForNextMinigame(nullptr));
  EXPECT_FALSE(world().FindObject("/EndScene")->activeSelf());
  EXPECT_FLOAT_EQ(manager().currentDifficultyLevel, 0.7f);
  EXPECT_EQ(score().totalScore, total);
  EXPECT_EQ(score().currentStrike, 1);
  EXPECT_EQ(score().fullBridgeCount, 1);
  // Starting a new bridge clears the star levels and the completed flag and begins again at
  // minigame index 0, while the total, the strikes, the difficulty and the bridge count stay.
  EXPECT_EQ(score().bridgeRoadScore.currentStarLevel, 0);
  EXPECT_FALSE(score().fullBridgeCreated);
  EXPECT_EQ(manager().currentMinigameIndex, 0);
}

TEST_F(GameFixture, PauseFreezesTheCountdownAndEveryScaledWait) {
  StartRun();
  MiniGameBase* current = minigame();
  Run(0.5f);
  Send("/Game", "PauseButton_OnTap");
  // Checked without running a frame: the tap stops time at once, whereas resuming has to wait for
  // the menu.
  EXPECT_EQ(engine::Time().timeScale, 0);
  const float bar = manager().gameTimerSlider->value;
  // 60 s is twice the time in which the countdown is expected to run out at the end of this test,
  // so a timer that ignored the pause would have ended the minigame here.
  Run(60);
  EXPECT_FALSE(current->gameOver);
  EXPECT_FLOAT_EQ(manager().gameTimerSlider->value, bar);
  Send("/Game", "PauseButton_OnTap");
  Run(0.4f);
  EXPECT_EQ(engine::Time().timeScale, 0);  // the menu slides away first
  // Time comes back between 0.4 s and 0.6 s after the second tap. The menu's slide has to run on
  // unscaled time, as the time scale is still 0 while it moves.
  Run(0.2f);
  EXPECT_EQ(engine::Time().timeScale, 1);
  EXPECT_TRUE(RunUntil([&] { return current->gameOver; }, 30));  // the countdown runs on to a timeout
}

TEST_F(GameFixture, PausingDuringAResultHoldsTheResultPanel) {
  StartRun();
  Win();
  Run(0.3f);
  Send("/Game", "PauseButton_OnTap");
  // 20 s is far more than the result wait needs, so only a wait measured in game time leaves the
  // panel up and the total at 0.
  Run(20);
  EXPECT_TRUE(manager().gameResultsShowing());
  EXPECT_EQ(score().totalScore, 0);  // the 1.8 s result wait has not passed in game time
}

TEST_F(GameFixture, RestartFromThePauseMenuDuringAResultStartsAFreshRun) {
  StartRun();
  MiniGameBase* current = minigame();
  Fail();
  ASSERT_TRUE(WaitForNextMinigame(current));
  // Makes the return to level 1 visible. Likewise the strike already credited above has to be
  // cleared by the restart, not merely the second one prevented.
  manager().currentDifficultyLevel = 0.6f;
  Fail();
  // Half a second into the 1.8 s result, so the second failure is still waiting to be scored when
  // the game is paused.
  Run(0.5f);
  Send("/Game", "PauseButton_OnTap");
  // The menu's buttons are ignored while it is still opening, so the test waits out the slide
  // before tapping one.
  Run(0.6f);
  Send("/Game", "RestartButton_PauseMenu_OnTap");
  ASSERT_TRUE(WaitForNextMinigame(nullptr));
  // Longer than what was left of the interrupted result. Anything it still had to deliver would
  // arrive in the new run and upset the checks below.
  Run(5);
  EXPECT_EQ(engine::Time().timeScale, 1);
  EXPECT_FLOAT_EQ(manager().currentDifficultyLevel, 1);
  EXPECT_EQ(manager().currentMinigameIndex, 0);
  EXPECT_EQ(score().currentStrike, 0);  // the interrupted result was never scored
  EXPECT_EQ(score().totalScore, 0);
  EXPECT_EQ(world().FindObjectsOfType<MiniGameBase>().size(), 1u);
  EXPECT_FALSE(manager().gameResultsShowing());
}

TEST_F(GameFixture, ReturnToMenuShowsTheStartMenuAndTheStartButtonWorksAgain) {
  StartRun();
  Send("/Game", "PauseButton_OnTap");
  Run(0.6f);
  Send("/Game", "ResetButton_PauseMenu_OnTap");
  Run(4);
  EXPECT_EQ(world().FindObjectsOfType<MiniGameBase>().size(), 0u);
  EXPECT_EQ(engine::Time().timeScale, 1);
  // This camera is off while a minigame is played, so leaving the run has to switch it on again.
  EXPECT_TRUE(manager().nonGameCamera->enabled());
  EXPECT_EQ(manager().startPanel->shownPicture(), "Images/Background_MainMenu");
  // Start taps are ignored while a run goes on. A second run can begin only if the return to the
  // menu has also ended the first one in the manager's eyes.
  StartRun();
  EXPECT_EQ(manager().currentMinigameIndex, 0);
}

TEST_F(GameFixture, AMissingMinigameTemplateFailsLoudlyWithItsName) {
  // With a single name in the list the game has no other minigame to choose, so the missing
  // template is certain to be asked for.
  manager().allMinigameNames = {"NoSuchMinigame"};
  Send("/Game", "StartButton_OnClick");
  Run(5);
  EXPECT_TRUE(log.Contains("Minigames/NoSuchMinigame"));
  EXPECT_EQ(minigame(), nullptr);
}

TEST_F(GameFixture, ReturnToMenuDuringAResultScoresNothing) {
  StartRun();
  Fail();
  Run(0.3f);
  Send("/Game", "PauseButton_OnTap");
  Send("/Game", "ResetButton_PauseMenu_OnTap");  // still opening: ignored, nothing freezes
  Run(0.6f);
  Send("/Game", "ResetButton_PauseMenu_OnTap");
  // Covers the remainder of the result wait and the crediting that would follow it, so a strike
  // from the abandoned failure would have shown up by now.
  Run(6);
  EXPECT_EQ(engine::Time().timeScale, 1);
  EXPECT_EQ(score().currentStrike, 0);
  EXPECT_FALSE(manager().gameResultsShowing());
  EXPECT_EQ(world().FindObjectsOfType<MiniGameBase>().size(), 0u);
  StartRun();
}

/// A pause-menu button pressed a given time into the score panel's crediting of a failure.
struct LeaveDuringCrediting {
  const char* button;
  // Whole milliseconds, because the number becomes part of the test's name, where a decimal point
  // is not allowed.
  int intoCreditingMs;
};

void PrintTo(const LeaveDuringCrediting& c, std::ostream* out) { *out << c.button << " at " << c.intoCreditingMs << " ms"; }

class LeavingDuringCrediting : public GameFixture, public ::testing::WithParamInterface<LeaveDuringCrediting> {};

TEST_P(LeavingDuringCrediting, ScoresNothingAndCarriesNoStrikeIntoTheNextRun) {
  const LeaveDuringCrediting& c = GetParam();
  StartRun();
  Fail();
  // For 450 ms the pause comes 2.25 s after the failure, of which the first 1.8 s belong to the
  // result picture.
  Run(1.8f + static_cast<float>(c.intoCreditingMs) / 1000);  // the result picture, then the crediting
  Send("/Game", "PauseButton_OnTap");
  Run(0.6f);
  Send("/Game", c.button);
  // Restart brings up the next minigame by itself, while the way to the menu needs a new start.
  // The name is wrapped in a string because comparing two char pointers would compare addresses,
  // not text.
  if (std::string(c.button) == "RestartButton_PauseMenu_OnTap") {
    ASSERT_TRUE(WaitForNextMinigame(nullptr));
  } else {
    Run(4);
    EXPECT_EQ(score().currentStrike, 0);  // the start menu shows none
    StartRun();
  }
  Run(2);  // what the abandoned crediting had left would have arrived by now
  EXPECT_EQ(score().currentStrike, 0);
  EXPECT_EQ(score().totalScore, 0);
  EXPECT_FALSE(score().gameIsOver);
  EXPECT_EQ(world().FindObjectsOfType<MiniGameBase>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Game, LeavingDuringCrediting,
    ::testing::ValuesIn([] {
      // Pairs each of the two buttons with each of the six moments, which gives twelve cases
      // spread over the crediting.
      std::vector<LeaveDuringCrediting> cases;
      for (const char* button : {"RestartButton_PauseMenu_OnTap", "ResetButton_PauseMenu_OnTap"})
        for (int ms : {20, 250, 450, 900, 1600, 2600}) cases.push_back({button, ms});
      return cases;
    }()),
    [](const auto& info) {
      // Cuts the message name at its first underscore, so "RestartButton_PauseMenu_OnTap" at 20 ms
      // becomes "RestartButtonAt20ms". The names must stay unique within the suite, so two buttons
      // may not share that first part.
      const std::string button = info.param.button;
      return button.substr(0, button.find('_')) + "At" + std::to_string(info.param.intoCreditingMs) + "ms";
    });

TEST_F(GameFixture, OnlyTheShownEndLayerTakesTapsAndKeys) {
  StartRun();
  ASSERT_TRUE(FailUntilGameOver());
  Run(4);
  auto button = [&](const std::string& path) {
    return world().FindObject("/EndScene/EndUI/" + path)->GetComponent<engine::Button>();
  };
  // Both layers exist in the scene at the same time, so the hidden one must not react. Otherwise a
  // single key could work buttons of both.
  EXPECT_TRUE(button("GameOverButtons/Buttons/RestartButton")->interactable);
  EXPECT_FALSE(button("FullBridgeButtons/Buttons/NewBridgeButton")->interactable);
  world().Service<engine::Input>().InjectKey(engine::Key::Return, true);
  Run(0.1f);
  world().Service<engine::Input>().InjectKey(engine::Key::Return, false);
  ASSERT_TRUE(WaitForNextMinigame(nullptr));  // Return restarted the run
  EXPECT_EQ(score().currentStrike, 0);
  EXPECT_FLOAT_EQ(manager().currentDifficultyLevel, 1);
}

// The game's assets with one more template, "Minigames/NotAMinigame", whose root has no minigame.
class TemplateWithoutMinigame : public GameFixture {
 protected:
  // The root with the extra template has to be the default before GameFixture::SetUp runs, so that
  // whatever the game loads is looked up there.
  void SetUp() override {
    const std::filesystem::path assets = BT_ASSETS_DIR;
    // The process id keeps test processes that run side by side out of each other's directory.
    root = std::filesystem::temp_directory_path() / ("bt-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Minigames");
    // All assets but the minigames are linked as they are. "Minigames" is a real directory with a
    // link for each entry, so the extra template can be added without writing into the real
    // assets.
    for (const auto& entry : std::filesystem::directory_iterator(assets))
      if (entry.path().filename() != "Minigames") std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Minigames"))
      std::filesystem::create_symlink(entry.path(), root / "Minigames" / entry.path().filename());
    // The stream is a temporary and closes at the end of this statement, so the template is
    // complete on disk before the game asks for it.
    std::ofstream(root / "Minigames" / "NotAMinigame.json") << R"({"name": "NotAMinigame", "children": [{"name": "Prop"}]})";
    previousRoot = engine::Resources::DefaultRoot();
    engine::Resources::SetDefaultRoot(root);
    GameFixture::SetUp();
  }
  // Undoes SetUp in reverse: the game goes first, while its files still exist, then the old root
  // comes back, and the directory is deleted last. remove_all deletes the symbolic links
  // themselves and does not follow them into the real assets.
  void TearDown() override {
    GameFixture::TearDown();
    engine::Resources::SetDefaultRoot(previousRoot);
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  std::filesystem::path previousRoot;
};

TEST_F(TemplateWithoutMinigame, FailsLoudlyWithItsNameAndLeavesNothingBehind) {
  manager().allMinigameNames = {"NotAMinigame"};
  Send("/Game", "StartButton_OnClick");
  Run(5);
  EXPECT_TRUE(log.Contains("\"Minigames/NotAMinigame\" has no minigame component"));
  // The template was instantiated before the missing component could be noticed, so the object
  // made from it has to be removed again.
  EXPECT_EQ(world().FindObject("/NotAMinigame"), nullptr);
  EXPECT_EQ(minigame(), nullptr);
}

TEST_F(GameFixture, EscapeOnlyPausesARunInPlay) {
  auto& input = world().Service<engine::Input>();
  // Holds the key for 0.05 s and releases it for another 0.05 s, so that the next tap is a new
  // press and not one long hold.
  auto tapEscape = [&] {
    input.InjectKey(engine::Key::Escape, true);
    Run(0.05f);
    input.InjectKey(engine::Key::Escape, false);
    Run(0.05f);
  };
  tapEscape();
  EXPECT_FALSE(manager().isPaused());  // the start menu
  StartRun();
  tapEscape();
  EXPECT_TRUE(manager().isPaused());
  EXPECT_EQ(engine::Time().timeScale, 0);
  // Lets the pause menu finish opening, so that the second tap meets a menu that is ready to
  // close.
  Run(0.6f);
  tapEscape();
  Run(0.6f);
  EXPECT_FALSE(manager().isPaused());
  EXPECT_EQ(engine::Time().timeScale, 1);
}
