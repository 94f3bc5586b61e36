// The staged trade tap games: a tap plays one stage of the work before it counts, taps during a
// stage are lost, the stage lengths follow the difficulty, and the last stage's end wins.
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "src/game/GameManager.h"
#include "src/minigames/BarrelPlacingGame.h"
#include "src/minigames/HarnessHeroGame.h"
#include "engine/ui/Button.h"
#include "src/minigames/LinePaintingGame.h"
#include "src/minigames/RebarSolo.h"
#include "src/minigames/WeldingGame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Drives the trade tap games through simulated taps and fixed frame steps, then reads back hit
// flags, stage lengths, tints and the log. A test loads a game by name, sometimes with its JSON
// edited first, and must begin it before tapping. TapNext makes the next accepted tap and
// StageLength steps the world until the stage it started has ended, so the staged tests alternate
// the two. The parameterised suites run one body over several games through their shared
// OrderedTapsMinigame base. Tests that play in a loop destroy each game and step a frame before
// loading the next.
class TradeStageGames : public MinigameFixture {
 protected:
  TradeStageGames() { manager = &world.CreateObject("Manager").AddComponent<GameManager>(); }

  /// Taps the first button of the game that is on screen and not yet hit.
  OrderedButtonBase* TapNext(OrderedTapsMinigame& m) {
    // Buttons are tried in list order, and those with failOnPress are passed over so that the tap
    // cannot lose the game. When none qualifies, the failure is recorded without stopping the
    // test, so a caller that uses the result must assert that it is not null.
    for (auto& b : m.buttons)
      if (b && !b->hit && !b->failOnPress && b->gameObject().ActiveInHierarchy()) {
        Tap(b->gameObject().Path());
        return b.Get();
      }
    ADD_FAILURE() << "no button to tap";
    return nullptr;
  }
  /// Seconds until the stage under way ends.
  float StageLength(OrderedTapsMinigame& m) {
    // The length is counted in whole frames, which is why callers compare it with a tolerance. It
    // is 0 when no stage is under way, and the 10 s cap keeps a stage that never ends from hanging
    // the test.
    float t = 0;
    for (; m.inStage() && t < 10; t += kFrame) world.Step(kFrame);
    return t;
  }

  GameManager* manager;
};

TEST_F(TradeStageGames, ALinePaintingStageIsShortenedByThePlayersDelay) {
  auto& m = LoadEdited<LinePaintingGame>("LinePaintingGame", [](nlohmann::json& root) {
    // A painter clip of 10 s makes the shares easy to read: 9 % of it is a stage of 0.9 s.
    for (auto& child : root["children"])
      if (child["name"] == "Painter") child["components"][0]["controller"]["layers"][0]["states"][0]["clip"]["length"] = 10;
  });
  EXPECT_FLOAT_EQ(m.totalLengthOfAnim(), 10);
  Begin(m);
  Step(3 * kFrame);
  TapNext(m);  // button number 1: the full 9 %
  EXPECT_NEAR(StageLength(m), 0.9f, 0.05f);
  // StageLength has already run the first stage out, so this wait falls between two stages and
  // counts as the player's delay.
  Step(0.3f);
  TapNext(m);
  EXPECT_NEAR(StageLength(m), 0.6f, 0.05f) << "0.9 s less the 0.3 s the player took";
}

TEST_F(TradeStageGames, LinePaintingFailsWhenTheNextTapIsLate) {
  auto& m = Load<LinePaintingGame>("LinePaintingGame");
  Begin(m);
  Step(3 * kFrame);
  TapNext(m);
  (void)StageLength(m);
  // The two steps bracket the time limit: 0.7 s after the stage there is no result yet, and by 0.8
  // s the game has failed.
  Step(0.7f);
  EXPECT_FALSE(m.resultReported());
  Step(0.1f);
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_BUTTON"));
}

TEST_F(TradeStageGames, WeldingStagesFollowTheirTable) {
  auto& m = Load<WeldingGame>("WeldingGame");
  const float expected[] = {0.403f, 0.867f, 2.383f, 0.854f, 0.446f};
  for (int n = 0; n < 5; ++n) EXPECT_NEAR(m.StageSeconds(n), expected[n], 0.002f) << "button " << n;
  // The level has to change before the second Load, because a game already loaded keeps its
  // lengths. At 0.5 the stage of button 2 halves from 2.383 s to about 1.19 s.
  manager->currentDifficultyLevel = 0.5f;
  auto& faster = Load<WeldingGame>("WeldingGame");
  EXPECT_NEAR(faster.StageSeconds(2), expected[2] / 2, 0.002f) << "D is read at creation";
}

// The parameter is the name handed to Load, so a new staged game joins these tests by being added
// to the list of values.
class StagedGames : public TradeStageGames, public ::testing::WithParamInterface<const char*> {};

TEST_P(StagedGames, TapsDuringAStageAreLostAndTheLastStageWins) {
  auto& m = Load<OrderedTapsMinigame>(GetParam());
  Begin(m);
  Step(3 * kFrame);
  std::vector<bool> hitBefore;
  for (auto& b : m.buttons) hitBefore.push_back(b->hit);  // the harness counts its right parts at once
  OrderedButtonBase* first = TapNext(m);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(m.inStage());
  const auto* widget = first->gameObject().GetComponent<engine::Button>();
  // Either way of taking the button away passes: the game may hide it, or leave it on screen with
  // interactable off.
  EXPECT_TRUE(!first->gameObject().ActiveInHierarchy() || !widget->interactable)
      << "an accepted tap takes its button away at once";
  EXPECT_FALSE(first->hit) << "it counts when its stage ends";
  // Every other button tapped during the stage: all lost.
  for (auto& b : m.buttons)
    if (b.Get() != first && b->gameObject().ActiveInHierarchy()) Tap(b->gameObject().Path());
  // The comparison is with the state before the tap and not with false, since some buttons may
  // start as hit. It covers the tapped button too, which must not count yet.
  for (std::size_t i = 0; i < m.buttons.size(); ++i) EXPECT_EQ(m.buttons[i]->hit, hitBefore[i]) << "button " << i;
  (void)StageLength(m);
  EXPECT_TRUE(first->hit);
  // The first stage is already done, so counting starts at 1. The button count is only an upper
  // bound: a harness with two wrong parts reports its result after the second stage.
  for (int stage = 1; stage < static_cast<int>(m.buttons.size()) && !m.resultReported(); ++stage) {
    // The pause stays well below the 0.7 s that line painting is shown to tolerate between stages.
    Step(0.1f);
    TapNext(m);
    const float length = StageLength(m);
    // A tap that counted at once, or was lost, would give a length of 0, so this proves that a
    // stage really ran.
    EXPECT_GT(length, 0.05f) << "stage " << stage;
  }
  EXPECT_TRUE(m.success);
  EXPECT_TRUE(log.Contains("Won game with: COMPLETED"));
}

// The game names double as test names, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Variants, StagedGames,
                         ::testing::Values("LinePaintingGame", "WeldingGame", "RebarSolo", "HarnessHeroGame"),
                         [](const auto& info) { return std::string(info.param); });

class LockedStages : public TradeStageGames, public ::testing::WithParamInterface<const char*> {
 protected:
  /// The tint a button's picture shows now.
  static engine::Color TintOf(const OrderedButtonBase& b) {
    // The tint is read from the graphic the widget drives, or from the button's own Graphic when
    // no target is set. One of the two has to exist.
    const auto* widget = b.gameObject().GetComponent<engine::Button>();
    const engine::Graphic* picture = widget->targetGraphic ? widget->targetGraphic.Get()
                                                           : b.gameObject().GetComponent<engine::Graphic>();
    return picture->stateTint;
  }
};

TEST_P(LockedStages, TheButtonsReadAsLockedWhileAStagePlaysAndTheRestUnlockAfterIt) {
  auto& m = Load<OrderedTapsMinigame>(GetParam());
  Begin(m);
  Step(3 * kFrame);
  OrderedButtonBase* first = TapNext(m);
  ASSERT_NE(first, nullptr);
  Step(kFrame);  // the tint follows in the frame's late update
  ASSERT_TRUE(m.inStage());
  // Tints are checked only on visible buttons, so without this count the test would pass even if a
  // game hid all of them.
  int shownLocked = 0;
  for (auto& b : m.buttons) {
    const auto* widget = b->gameObject().GetComponent<engine::Button>();
    // The lock covers hidden buttons as well, so this check stands outside the visibility test.
    EXPECT_FALSE(widget->interactable) << b->gameObject().name;
    if (b->gameObject().ActiveInHierarchy()) {
      EXPECT_EQ(TintOf(*b), widget->disabledColor) << b->gameObject().name;
      ++shownLocked;
    }
  }
  EXPECT_GT(shownLocked, 0) << "the lock is on screen while the stage plays";
  (void)StageLength(m);
  // As after the tap, the tint needs one more frame to follow the change of interactable.
  Step(kFrame);
  int open = 0;
  for (auto& b : m.buttons) {
    const auto* widget = b->gameObject().GetComponent<engine::Button>();
    // After the stage a button is open exactly when it has not been hit, so finished ones stay
    // locked.
    EXPECT_EQ(widget->interactable, !b->hit) << b->gameObject().name;
    // Hit or hidden buttons have no open tint to compare, and they must not count towards the
    // buttons left to tap.
    if (b->hit || !b->gameObject().ActiveInHierarchy()) continue;
    EXPECT_EQ(TintOf(*b), widget->normalColor) << b->gameObject().name;
    ++open;
  }
  EXPECT_GT(open, 0) << "a button is left to tap";
}

INSTANTIATE_TEST_SUITE_P(Variants, LockedStages,
                         ::testing::Values("WeldingGame", "HarnessHeroGame", "RebarSolo", "LinePaintingGame"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(TradeStageGames, ANegativeButtonNumberCountsAtOnce) {
  for (const char* name : {"LinePaintingGame", "WeldingGame"}) {
    // The edit accepts either button name, so one lambda serves both games. It relies on the
    // button component being third in the components list; if the prefab's order or names change,
    // the -1 no longer reaches the button and the hit check below fails.
    auto& m = LoadEdited<OrderedTapsMinigame>(name, [](nlohmann::json& root) {
      for (auto& child : root["children"])
        if (child["name"] == "Canvas")
          for (auto& stage : child["children"])
            if (stage["name"] == "Stage")
              for (auto& b : stage["children"])
                if (b["name"] == "Mark1" || b["name"] == "Spot1") b["components"][2]["buttonNumber"] = -1;
    });
    Begin(m);
    Step(3 * kFrame);
    OrderedButtonBase* b = TapNext(m);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->hit) << name;
    EXPECT_FALSE(m.inStage()) << name;
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_F(TradeStageGames, TheWeldingBeadMovesOnlyDuringAStage) {
  auto& m = Load<WeldingGame>("WeldingGame");
  Begin(m);
  // The animator's enabled flag stands for the motion here: off after Begin, on once a tap starts
  // a stage, and off again when that stage ends.
  auto* animator = world.FindObject("/WeldingGame/Weld")->GetComponent<engine::Animator>();
  EXPECT_FALSE(animator->enabled());
  Step(3 * kFrame);
  TapNext(m);
  EXPECT_TRUE(animator->enabled());
  (void)StageLength(m);
  EXPECT_FALSE(animator->enabled());
}

TEST_F(TradeStageGames, EachRebarTapTwistsAnEqualShareOfTheDrawnTie) {
  // The tie can differ from play to play, so several plays are made and the checks inside hold for
  // either tie.
  for (int play = 0; play < 6; ++play) {
    auto& m = Load<RebarSolo>("RebarSolo");
    Begin(m);
    ASSERT_TRUE(m.spliceTieAnim);
    // Each button gets the same part of the tie's animation. For the snap tie that is 3.166667 s
    // over 4 buttons, about 0.79 s a tap.
    const float expected = m.animTime() / static_cast<float>(m.buttons.size());
    EXPECT_NEAR(m.timeBetweenActions(), expected, 1e-4f);
    const bool snap = m.spliceTieAnim.Get() == m.snapAnim.Get();
    if (snap) {
      EXPECT_NEAR(m.timeBetweenActions(), 3.166667f / 4, 1e-4f);
    }
    // The button list has to belong to the drawn tie: it starts with the first snap button exactly
    // when the snap animation was chosen.
    EXPECT_EQ(m.buttons.front().Get() == m.snapButtons.front().Get(), snap);
    EXPECT_TRUE(m.spliceTieAnim->gameObject().ActiveInHierarchy());
    Step(3 * kFrame);
    // The animation's clock is compared with its value before the tap, so the test shows that it
    // advances by one share and no further.
    const float before = m.spliceTieAnim->time;
    TapNext(m);
    EXPECT_NEAR(StageLength(m), expected, 0.05f);
    EXPECT_NEAR(m.spliceTieAnim->time - before, expected, 0.05f);
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_F(TradeStageGames, TheBarrelPlanShowsBeforeTheCountdownAndSlidesOutOnTime) {
  auto& m = Load<BarrelPlacingGame>("BarrelPlacingGame");
  // The times stepped below only make sense with these settings, so the test stops here if the
  // prefab's values change.
  ASSERT_FLOAT_EQ(m.showPlanDuration, 3);
  ASSERT_FLOAT_EQ(m.timerScaleTween->duration, 0.5f);
  EXPECT_FLOAT_EQ(m.delayToStartTimer, 5);
  Step(2 * kFrame);
  // The game is started by hand, so the steps that follow count from this call: 4.5 s, then 5.0 s,
  // then 5.2 s.
  m.ActivateGame();
  m.StartMinigame();
  const auto planY = [&] { return m.planTween->transform().localPosition.y; };
  Step(4.5f);
  EXPECT_NEAR(planY(), 60, 1) << "still readable";
  EXPECT_TRUE(m.dontAllowInteraction);
  Step(0.5f);
  EXPECT_GT(planY(), 61) << "sliding out after 4.6 s";
  Step(0.2f);
  EXPECT_FALSE(m.dontAllowInteraction) << "the countdown and buttons start after 5 s";
  EXPECT_TRUE(m.buttonSets[static_cast<std::size_t>(m.currentPlan())]->activeSelf());
}

TEST_F(TradeStageGames, APlacedBarrelTurnsSolidAndAWrongSpotFails) {
  auto& m = Load<BarrelPlacingGame>("BarrelPlacingGame");
  Begin(m);
  Step(3 * kFrame);
  OrderedButtonBase* placed = TapNext(m);
  ASSERT_NE(placed, nullptr);
  // A button's number is also the index of its barrel in barrelRenderers, for right and wrong
  // spots alike.
  const auto& barrel = *m.barrelRenderers[static_cast<std::size_t>(placed->buttonNumber)];
  EXPECT_FLOAT_EQ(barrel.material.color.a, 1);
  // One wrong spot is enough. Its barrel must still be see-through, with an alpha below 1, before
  // the tap that loses the game.
  for (auto& b : m.buttons)
    if (b->failOnPress) {
      EXPECT_LT(m.barrelRenderers[static_cast<std::size_t>(b->buttonNumber)]->material.color.a, 1);
      Tap(b->gameObject().Path());
      break;
    }
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_BUTTON"));
}

TEST_F(TradeStageGames, TwoHarnessProblemsAreTappableAndTheRestAreCounted) {
  // Which parts are wrong may change between plays, so the count is checked over several of them.
  for (int play = 0; play < 6; ++play) {
    auto& m = Load<HarnessHeroGame>("HarnessHeroGame");
    ASSERT_EQ(m.numProblemsInLevel, 2);
    Begin(m);
    int wrong = 0;
    for (int part = 0; part < 4; ++part) {
      auto& button = *m.buttons[static_cast<std::size_t>(part)];
      // Parts 0 to 3 stand for legRCorrect, legLCorrect, chestCorrect and beltCorrect in that
      // order. A part is right when the object it shows now is the correct one itself.
      const bool right = m.CurrentPart(part) == (part == 0   ? m.legRCorrect
                                                 : part == 1 ? m.legLCorrect
                                                 : part == 2 ? m.chestCorrect
                                                             : m.beltCorrect).Get();
      // A part that is right from the start counts as hit and cannot be tapped, so only the two
      // wrong ones are left for the player.
      EXPECT_EQ(button.hit, right) << "part " << part;
      EXPECT_EQ(button.gameObject().GetComponent<engine::Button>()->interactable, !right) << "part " << part;
      EXPECT_TRUE(m.CurrentPart(part)->activeSelf());
      wrong += right ? 0 : 1;
    }
    EXPECT_EQ(wrong, 2);
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_F(TradeStageGames, AHarnessPartShowsRightHalfWayThroughItsFix) {
  auto& m = Load<HarnessHeroGame>("HarnessHeroGame");
  Begin(m);
  Step(3 * kFrame);
  OrderedButtonBase* b = TapNext(m);
  ASSERT_NE(b, nullptr);
  const int part = b->buttonNumber;
  // The object is kept from before the swap, because CurrentPart gives a different one once the
  // part shows right.
  engine::GameObject* problem = m.CurrentPart(part);
  EXPECT_EQ(world.FindObject("/HarnessHeroGame/Worker")->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name,
            b->gameObject().name);
  // Two extra frames carry the clock safely past the midpoint, where the swap happens, while the
  // fix is still far from its end.
  Step(m.animationDuration() * 0.5f + 2 * kFrame);
  EXPECT_FALSE(problem->activeSelf());
  EXPECT_TRUE(m.CurrentPart(part)->activeSelf());
  EXPECT_FALSE(b->hit) << "counted when the fix ends";
  Step(m.animationDuration() * 0.5f);
  EXPECT_TRUE(b->hit);
}

}  // namespace
