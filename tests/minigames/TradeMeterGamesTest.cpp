// The trade meter games: meter and animation timed together by the difficulty, frozen together,
// the stepping games' queued step and full-meter win, the drawn targets.
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "src/game/GameManager.h"
#include "src/minigames/HammerTimeScript.h"
#include "src/minigames/HandSignalingGame.h"
#include "src/minigames/HoldAnimatedMeterGame.h"
#include "src/minigames/LaserLevelGame.h"
#include "src/minigames/PPEHardhatGame.h"
#include "src/minigames/WoodFramingGame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Plays the trade minigames by key and compares each game's meter with the animators below it. The
// GameManager is created before a template loads, so a test can set the difficulty first. One
// group of tests covers meters that run along with an animation, another games that draw an
// animation together with its target, and a third games that move the meter one step per press.
// The remaining tests pin down single games.
class TradeMeterGames : public MinigameFixture {
 protected:
  TradeMeterGames() { manager = &world.CreateObject("Manager").AddComponent<GameManager>(); }

  /// The object's animator at `path` below the minigame.
  engine::Animator& AnimatorAt(MiniGameBase& m, const std::string& path) {
    // The path is taken from the minigame's root, so "Wall" below a game named X is looked up as
    // "/X/Wall". It must name an object that has an animator, since a reference is returned.
    auto* object = world.FindObject("/" + m.gameObject().name + "/" + path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<engine::Animator>();
  }

  GameManager* manager;
};

// ---- meter and animation timed by D -------------------------------------------------------------

struct TimingCase {
  const char* minigame;
  const char* animator;  // path of the animator that shows the work
  float speedAtOne;      // its speed at D = 1
};

void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.minigame; }

class MeterTiming : public TradeMeterGames, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(MeterTiming, HalfTheDifficultyHalvesTheMeterAndDoublesTheAnimation) {
  manager->currentDifficultyLevel = 0.5f;
  auto& m = Load<MeterBasedMinigame>(GetParam().minigame);
  // A base length of 4 s, whatever the template's clip says.
  const float clip = AnimatorAt(m, GetParam().animator).GetFirstClipLength();
  ASSERT_GT(clip, 0);
  Begin(m);
  // Games with startOnPress run the meter while a key is held, so the press has to come before the
  // tween is read.
  if (m.startOnPress) KeyDown("1");
  // The time the clip takes at D = 1. A 3 s clip at speed 0.75 gives 4 s; at D = 0.5 the meter
  // takes 2 s and the animation runs at 1.5, which plays the 3 s clip in the same 2 s.
  const float baseLength = clip / GetParam().speedAtOne;
  EXPECT_NEAR(m.meterTween->duration, 0.5f * baseLength, 1e-4f);
  Step(0.2f);
  EXPECT_NEAR(AnimatorAt(m, GetParam().animator).speed, 2 * GetParam().speedAtOne, 1e-4f);
  EXPECT_GT(m.meter->value, 0);
}

TEST_P(MeterTiming, TheAnimationFreezesWhenTheMeterStops) {
  auto& m = Load<MeterBasedMinigame>(GetParam().minigame);
  Begin(m);
  if (m.startOnPress) KeyDown("1");
  Step(0.3f);
  // Where a press starts the meter, letting go stops it; in the other games Space is the stop.
  if (m.startOnPress) KeyUp("1");
  else KeyDown("Space");
  engine::Animator& animator = AnimatorAt(m, GetParam().animator);
  EXPECT_EQ(animator.speed, 0);
  const float meter = m.meter->value;
  const float time = animator.GetCurrentStateInfo(0).normalizedTime;
  // Another half second must move neither the meter nor the animation, hence the exact comparisons
  // below.
  Step(0.5f);
  EXPECT_EQ(m.meter->value, meter);
  EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, time);
  EXPECT_TRUE(m.resultReported());
}

TEST_P(MeterTiming, AResetPutsTheWorkBackToItsStart) {
  auto& m = Load<MeterBasedMinigame>(GetParam().minigame);
  Begin(m);
  if (m.startOnPress) KeyDown("1");
  Step(0.3f);
  // The reset comes in mid-run, without a stop or a result before it.
  m.ResetGame();
  engine::Animator& animator = AnimatorAt(m, GetParam().animator);
  EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "Start");
  // The reset speed is 1 for every variant, also for the hats, which play at 0.75 when D = 1.
  EXPECT_EQ(animator.speed, 1);
  EXPECT_EQ(m.meter->value, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, MeterTiming,
                         ::testing::Values(TimingCase{"CofferdamGame", "Wall", 1},
                                           TimingCase{"CranePlaceGame", "Load", 1},
                                           TimingCase{"ExcavatorMinigame", "Excavator", 1},
                                           TimingCase{"WoodFramingGame", "Screw1", 1},
                                           TimingCase{"LaserLevelGame", "Laser", 1},
                                           TimingCase{"PPEHardhatGame", "Hats", 0.75f}),
                         [](const auto& info) { return std::string(info.param.minigame); });

// Only the clip's length in the template is changed. At speed 0.75 a 3 s clip lasts 3 / 0.75 = 4
// s, and both the base length and the tween must come to that. No difficulty is set, and the meter
// keeps its base length unscaled.
TEST_F(TradeMeterGames, AThreeSecondHatClipAtThreeQuartersSpeedIsAFourSecondMeter) {
  auto& m = LoadEdited<PPEHardhatGame>("PPEHardhatGame", [](nlohmann::json& root) {
    auto& hats = root;  // the "Hats" object holds the animator; its first state is "Start"
    for (auto& child : hats["children"])
      if (child["name"] == "Hats") child["components"][0]["controller"]["layers"][0]["states"][0]["clip"]["length"] = 3;
  });
  EXPECT_FLOAT_EQ(m.baseLengthOfHats, 4);
  Begin(m);
  EXPECT_FLOAT_EQ(m.meterTween->duration, 4);
  EXPECT_FLOAT_EQ(AnimatorAt(m, "Hats").speed, 0.75f);
}

TEST_F(TradeMeterGames, TheWoodDriverLiftsAndItsScrewStaysWhenLetGo) {
  auto& m = Load<WoodFramingGame>("WoodFramingGame");
  Begin(m);
  KeyDown("2");
  Step(0.5f);
  KeyUp("2");
  EXPECT_EQ(AnimatorAt(m, "Screw2").speed, 0);
  // The lift may still be blending in right after the key goes up, so a running transition counts
  // as well as the state itself.
  EXPECT_TRUE(AnimatorAt(m, "Driver2").IsInTransition(0) || AnimatorAt(m, "Driver2").GetCurrentStateInfo(0).name == "Lift");
  EXPECT_EQ(AnimatorAt(m, "Screw1").GetCurrentStateInfo(0).name, "Start") << "only the held screw moved";
}

// ---- drawn targets ------------------------------------------------------------------------------

class DrawnTarget : public TradeMeterGames, public ::testing::WithParamInterface<const char*> {};

TEST_P(DrawnTarget, ASingleAnimationAlwaysUsesItsTarget) {
  // A single play could pass by luck. If the draw picked evenly between the two targets, six plays
  // would miss the second one only about once in 64.
  for (int play = 0; play < 6; ++play) {
    auto& m = LoadEdited<RandomTargetMeterGame>(GetParam(), [](nlohmann::json& root) {
      auto& kind = root["components"][0];
      // Keeps just the second animation but leaves two targets, so the draw has to go by the
      // number of animations: index 0 and target 0.3, never 0.9.
      kind["animations"] = nlohmann::json::array({kind["animations"][1]});
      kind["animationTargets"] = {0.3, 0.9};
    });
    Begin(m);
    EXPECT_EQ(m.currentAnimation(), 0);
    EXPECT_FLOAT_EQ(m.meterCorrectTarget, 0.3f);
    const auto& zone = m.meterCorrectnessRangeImage->transform().rect->anchoredPosition;
    // A target of 0.3 puts the picture at x = 192, give or take 2.
    EXPECT_NEAR(zone.x, 0.3f * 640, 2) << "the zone picture stands over the drawn target";
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_P(DrawnTarget, TheDrawnStatePlaysAfterTheStartDelay) {
  auto& m = Load<RandomTargetMeterGame>(GetParam());
  Begin(m);
  Step(2 * kFrame);
  // The drawn index applies to animations and animationTargets alike, so the two lists must stay
  // in the same order.
  const std::string& drawn = m.animations[static_cast<std::size_t>(m.currentAnimation())];
  engine::Animator* animator = nullptr;
  // Keeps the last animator found, so the checks below rely on that one showing the drawn state.
  for (auto* a : m.gameObject().GetComponentsInChildren<engine::Animator>(true)) animator = a;
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->gameObject().ActiveInHierarchy());
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, drawn);
  EXPECT_FLOAT_EQ(m.meterCorrectTarget, m.animationTargets[static_cast<std::size_t>(m.currentAnimation())]);
}

TEST_P(DrawnTarget, EveryAnimationIsDrawnAboutAsOftenAsTheOthers) {
  constexpr int kPlays = 90;
  std::vector<int> drawn;
  for (int play = 0; play < kPlays; ++play) {
    auto& m = Load<RandomTargetMeterGame>(GetParam());
    Begin(m);
    // Only the first play makes the list longer; later ones keep the counts gathered so far.
    drawn.resize(m.animations.size());
    ASSERT_LT(m.currentAnimation(), static_cast<int>(drawn.size()));
    ++drawn[static_cast<std::size_t>(m.currentAnimation())];
    EXPECT_FLOAT_EQ(m.meterCorrectTarget, m.animationTargets[static_cast<std::size_t>(m.currentAnimation())]);
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
  ASSERT_GE(drawn.size(), 2u);
  // The even share of the plays, with wide bounds because the draw is random. Two animations have
  // a share of 45 and may come up 18 to 81 times; three have 30 and may come up 12 to 54 times.
  const double fair = static_cast<double>(kPlays) / static_cast<double>(drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_GE(drawn[i], fair * 0.4) << "animation " << i << " of " << drawn.size();
    EXPECT_LE(drawn[i], fair * 1.8) << "animation " << i << " of " << drawn.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, DrawnTarget, ::testing::Values("LaserLevelGame", "PPEHardhatGame"),
                         [](const auto& info) { return std::string(info.param); });

// ---- stepping games -----------------------------------------------------------------------------

class SteppingGames : public TradeMeterGames, public ::testing::WithParamInterface<const char*> {
 protected:
  // The whole swing is split evenly over the presses: 2 s in 4 presses makes 0.5 s a step.
  [[nodiscard]] float StepSeconds(const SteppingMeterGame& m) const {
    return m.baseLengthOfSwing() / static_cast<float>(m.numPresses);
  }
};

TEST_P(SteppingGames, PressesDuringAStepQueueExactlyOneMoreStep) {
  auto& m = Load<SteppingMeterGame>(GetParam());
  Begin(m);
  KeyDown("Space");
  KeyUp("Space");
  ASSERT_TRUE(m.inCraneMove());
  KeyDown("Space");
  KeyUp("Space");
  // A second press within the same step must not add to the queue, which holds one step at most.
  KeyDown("Space");
  KeyUp("Space");
  EXPECT_TRUE(m.buttonPressQueued());
  // One and a half steps end in the middle of the queued step. One more step's time reaches 2.5,
  // past the end of the second step at 2 and in the middle of a third, had there been one.
  Step(StepSeconds(m) * 1.5f);
  EXPECT_TRUE(m.inCraneMove()) << "the queued step runs";
  EXPECT_FALSE(m.buttonPressQueued());
  Step(StepSeconds(m));
  EXPECT_FALSE(m.inCraneMove()) << "and no third one";
  // Two steps' share of the meter: 0.4 where a full meter takes 5 presses.
  EXPECT_NEAR(m.meter->value, 2.0f / static_cast<float>(m.numPresses), 0.05f);
  EXPECT_FALSE(m.resultReported());
}

TEST_P(SteppingGames, AReleaseDuringTheStartDelayIsJudged) {
  auto& m = Load<SteppingMeterGame>(GetParam());
  Step(2 * kFrame);
  m.ActivateGame();
  m.StartMinigame();
  ASSERT_TRUE(m.dontAllowInteraction);
  // Interaction is still blocked here, yet the release counts and ends the game as too early.
  KeyDown("Return");
  KeyUp("Return");
  EXPECT_TRUE(m.resultReported());
  EXPECT_FALSE(m.success);
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_TIME_EARLY"));
}

TEST_P(SteppingGames, StepsToTheZoneAndAReleaseWins) {
  auto& m = Load<SteppingMeterGame>(GetParam());
  Begin(m);
  const float low = m.meterCorrectTarget - 0.5f * m.meterCorrectnessRange;
  // The limit on presses ends the loop even if the meter never gets to the zone.
  for (int press = 0; press < m.numPresses && m.meter->value < low; ++press) {
    KeyDown("Space");
    KeyUp("Space");
    // The extra 0.1 s lets the step finish, so the next press starts a step of its own and is not
    // queued.
    Step(StepSeconds(m) + 0.1f);
  }
  KeyDown("Return");
  KeyUp("Return");
  EXPECT_TRUE(m.success);
  EXPECT_TRUE(log.Contains("Won game with: CORRECT_TIME"));
}

INSTANTIATE_TEST_SUITE_P(Variants, SteppingGames, ::testing::Values("HammerTimeScript", "HandSignalingGame"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(TradeMeterGames, AHammerPressOnAFullMeterWinsWithNoStepUnderWay) {
  auto& m = Load<HammerTimeScript>("HammerTimeScript");
  Begin(m);
  // Fills the meter directly, so no step is running when the press comes.
  m.meter->SetValue(1);
  KeyDown("Space");
  EXPECT_TRUE(m.success);
  EXPECT_FALSE(m.inCraneMove());
  EXPECT_TRUE(log.Contains("Won game with: CORRECT_TIME"));
  // After the result a press neither steps nor wins again.
  log.Clear();
  KeyUp("Space");
  // Calls the handler directly, so the check does not depend on key input still reaching the
  // button.
  m.ButtonPressed(0);
  Step(kFrame);
  EXPECT_FALSE(m.inCraneMove());
  EXPECT_FALSE(log.Contains("second result"));
}

TEST_F(TradeMeterGames, AHammerPressOneStepShortStartsTheLastStepAndTheNextOneWins) {
  auto& m = Load<HammerTimeScript>("HammerTimeScript");
  Begin(m);
  const float step = m.baseLengthOfSwing() / static_cast<float>(m.numPresses);
  // Counts from 1 to leave one step out: with 5 presses, four steps bring the meter to about 0.8
  // and the press after the loop starts the fifth.
  for (int press = 1; press < m.numPresses; ++press) {
    KeyDown("Space");
    KeyUp("Space");
    Step(step + 0.1f);
  }
  ASSERT_LT(m.meter->value, 1);
  KeyDown("Space");
  EXPECT_TRUE(m.inCraneMove()) << "one step short: the last step, no result";
  EXPECT_FALSE(m.resultReported());
  KeyUp("Space");
  Step(step + 0.1f);
  EXPECT_EQ(m.meter->value, 1);
  KeyDown("Space");
  EXPECT_TRUE(m.success);
}

TEST_F(TradeMeterGames, TheSignallerShowsStopWhenTheCraneIsStopped) {
  auto& m = Load<HandSignalingGame>("HandSignalingGame");
  Begin(m);
  KeyDown("Space");
  KeyUp("Space");
  EXPECT_EQ(AnimatorAt(m, "Signaller").GetCurrentStateInfo(0).name, "Move");
  // A whole swing's time outlasts the single step that was started, so the crane is at rest when
  // its speed is read.
  Step(m.baseLengthOfSwing());
  EXPECT_EQ(AnimatorAt(m, "Load").speed, 0) << "the crane waits between steps";
  KeyDown("Return");
  KeyUp("Return");
  // The stop sign shows although this stop loses the game.
  EXPECT_EQ(AnimatorAt(m, "Signaller").GetCurrentStateInfo(0).name, "Stop");
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_TIME_EARLY"));
}

}  // namespace
