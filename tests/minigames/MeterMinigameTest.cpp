// Meter games played through the screen and the keyboard: stop mode, hold mode with its hint and
// dead zone, and several meters with a one-way movement.
#include "src/minigames/MeterBasedMinigame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Plays three templates: ConcretePour, whose meter runs by itself and is stopped by a press,
// CraneLift, whose meter moves while held, and FlangeBolts, with three buttons used in turn. A
// test loads a template, lets Begin pass the start delay, steps frames until the meter value is
// where it wants it, then injects a touch or key. Results are read from gameOver, success and the
// log, where the text "game with: " is common to wins and failures and so counts results.
class MeterGame : public MinigameFixture {
 protected:
  // The range is the zone's full width, centred on the target: a target of 0.6 with a range of 0.2
  // gives a zone from 0.5 to 0.7.
  [[nodiscard]] static float ZoneLow(const MeterBasedMinigame& m) {
    return m.meterCorrectTarget - 0.5f * m.meterCorrectnessRange;
  }
  [[nodiscard]] static float ZoneHigh(const MeterBasedMinigame& m) {
    return m.meterCorrectTarget + 0.5f * m.meterCorrectnessRange;
  }
  // Keeps 0.02 clear of both edges, because the press that follows takes a frame in which the
  // meter can move on. A zone of 0.04 or narrower would never satisfy this, and StepUntil would
  // fail at its limit.
  [[nodiscard]] static bool Inside(const MeterBasedMinigame& m) {
    const float v = m.meter->value;
    return v > ZoneLow(m) + 0.02f && v < ZoneHigh(m) - 0.02f;
  }
  // Compares each frame with the one before, so a meter passing the value on its way down does not
  // count. The first check compares the value with itself and is false, so at least one frame
  // always runs.
  void StepUntilRising(const MeterBasedMinigame& m, float value) {
    float last = m.meter->value;
    StepUntil([&] {
      const float now = m.meter->value;
      const bool rising = now > last;
      last = now;
      return rising && now >= value;
    });
  }
};

const char* kPour = "/ConcretePour/Canvas/Stage/PourButton";
const char* kHoist = "/CraneLift/Canvas/Stage/HoistButton";

TEST_F(MeterGame, StopModeMeterWaitsForTheStartDelayThenRuns) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Step(2 * kFrame);
  m.ActivateGame();
  m.StartMinigame();
  // Stops at nine tenths of the delay, which leaves room for the two frames of the refused tap.
  // The 0.4 s step below then has to cover what is left of the delay.
  Step(m.delayToStartTimer * 0.9f);
  EXPECT_EQ(m.meter->value, 0);
  Tap(kPour);  // refused during the delay
  EXPECT_FALSE(m.gameOver);
  Step(0.4f);
  EXPECT_GT(m.meter->value, 0);
  EXPECT_FALSE(m.dontAllowInteraction);
}

struct StopCase {
  const char* name;
  // Selects a branch and is not a meter position; any value other than 0 or 1 takes the late
  // branch.
  float stopAt;  // 0 low edge side, 1 inside, 2 above
  bool won;
  const char* line;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopModeResult : public MeterGame, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopModeResult, PressStopsAndJudgesTheMeter) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Begin(m);
  const StopCase& c = GetParam();
  // Relies on the zone starting well above 0.1, so that the frame taken by the press does not
  // carry the meter into it.
  if (c.stopAt == 0) StepUntilRising(m, 0.1f);
  else if (c.stopAt == 1) StepUntil([&] { return Inside(m); });
  else StepUntilRising(m, ZoneHigh(m) + 0.05f);
  const float atPress = m.meter->value;
  Tap(kPour);
  EXPECT_TRUE(m.gameOver);
  EXPECT_EQ(m.success, c.won);
  EXPECT_TRUE(log.Contains(c.line)) << c.line;
  // The meter froze at the press, and a second press is ignored.
  const float frozen = m.meter->value;
  // The tap runs frames of its own, so the meter may move slightly between the reading and the
  // stop; the tolerance covers that.
  EXPECT_NEAR(frozen, atPress, 0.05f);
  Step(0.3f);
  EXPECT_EQ(m.meter->value, frozen);
  Tap(kPour);
  EXPECT_EQ(log.Count("game with: "), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StopModeResult,
                         ::testing::Values(StopCase{"Early", 0, false, "Failed game with: WRONG_TIME_EARLY"},
                                           StopCase{"Inside", 1, true, "Won game with: CORRECT_TIME"},
                                           StopCase{"Late", 2, false, "Failed game with: WRONG_TIME_LATE"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeterGame, SpaceKeyWorksTheMeterButton) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Begin(m);
  StepUntil([&] { return Inside(m); });
  KeyDown("Space");
  KeyUp("Space");
  EXPECT_TRUE(m.success);
  EXPECT_TRUE(m.gameOver);
}

TEST_F(MeterGame, TimeoutFailsAndStopsNothingElse) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Begin(m);
  m.TellMeTimeIsUp();
  EXPECT_TRUE(log.Contains("Failed game with: TIMEOUT"));
  EXPECT_FALSE(m.success);
  // A press after the timeout must not add a second result.
  Tap(kPour);
  EXPECT_EQ(log.Count("game with: "), 1);
}

TEST_F(MeterGame, ZoneEdgesCountAsInside) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Begin(m);
  // With the tween off, the value stays exactly on the upper edge while the tap runs its frames.
  m.meterTween->SetEnabled(false);
  m.meter->SetValue(ZoneHigh(m));
  Tap(kPour);
  EXPECT_TRUE(m.success);
}

TEST_F(MeterGame, ZonePictureIsPlacedAlongTheBar) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Step(kFrame);
  const auto bar = engine::ScreenRectOf(m.sliderRect->gameObject());
  const auto zone = engine::ScreenRectOf(m.meterCorrectnessRangeImage->gameObject());
  ASSERT_TRUE(bar && zone);
  // The zone's centre lies at the target's fraction of the bar: for a bar 400 pixels wide starting
  // at x 100, a target of 0.6 puts it at 340, and a range of 0.2 makes it 80 wide.
  EXPECT_NEAR(zone->x + zone->width / 2, bar->x + bar->width * m.meterCorrectTarget, 2);
  EXPECT_NEAR(zone->width, bar->width * m.meterCorrectnessRange, 2);
}

TEST_F(MeterGame, HoldModeMovesOnlyWhileHeldAndReleaseInsideWins) {
  auto& m = Load<MeterBasedMinigame>("CraneLift");
  Begin(m);
  Step(0.5f);
  EXPECT_EQ(m.meter->value, 0) << "hold mode never starts by itself";
  Press(kHoist);
  // Press runs a single frame, so the hint must be gone by the end of it.
  EXPECT_LT(m.holdHintTween->value(), 0.01f) << "the hint fades out while holding";
  StepUntil([&] { return Inside(m); });
  Release(kHoist);
  EXPECT_TRUE(m.success);
  EXPECT_TRUE(log.Contains("Won game with: CORRECT_TIME"));
}

TEST_F(MeterGame, HoldModeTooShortStartsOverWithTheHint) {
  auto& m = Load<MeterBasedMinigame>("CraneLift");
  Begin(m);
  Press(kHoist);
  Release(kHoist);  // held for a frame: inside the dead zone
  EXPECT_FALSE(m.gameOver);
  EXPECT_TRUE(log.Contains("Resetting Base"));
  EXPECT_EQ(m.meter->value, 0);
  EXPECT_EQ(m.interactionDeadZoneTimer, 0);
  Step(0.5f);
  EXPECT_GT(m.holdHintTween->value(), 0.99f) << "the hold hint is shown again";
  // A proper hold afterwards still plays.
  Press(kHoist);
  StepUntil([&] { return m.meter->value > ZoneHigh(m) + 0.03f; });
  Release(kHoist);
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_TIME_LATE"));
}

TEST_F(MeterGame, HoldExactlyTheDeadZoneIsTooShort) {
  auto& m = Load<MeterBasedMinigame>("CraneLift");
  Begin(m);
  // Calls the button handlers directly, with no frame between them, so the timer is still exactly
  // equal to the dead zone at release. This pins the boundary: equal counts as too short.
  m.ButtonPressed(0);
  m.interactionDeadZoneTimer = m.interactionDeadZone;
  m.ButtonReleased();
  EXPECT_FALSE(m.gameOver);
  EXPECT_TRUE(log.Contains("Resetting Base"));
}

TEST_F(MeterGame, SeveralMetersNeedEveryButtonOnce) {
  auto& m = Load<MeterBasedMinigame>("FlangeBolts");
  Begin(m);
  for (int n = 0; n < 3; ++n) {
    // Keys are numbered from 1 and buttons from 0, so key "1" works button 0.
    const std::string key = std::to_string(n + 1);
    KeyDown(key);
    StepUntil([&] { return Inside(m); });
    KeyUp(key);
    EXPECT_EQ(m.metersCompleted(), n + 1);
    EXPECT_FALSE(m.buttonInteractable[n]) << "each button serves one meter";
    EXPECT_FALSE(m.interactionButtons[n]->interactable);
    // The third meter ends the game, so only the first two are followed by a fresh meter.
    if (n < 2) {
      EXPECT_FALSE(m.gameOver);
      Step(2 * kFrame);
      EXPECT_EQ(m.meter->value, 0) << "the next meter starts from the left";
      // A used button does nothing any more.
      KeyDown(key);
      Step(0.3f);
      EXPECT_EQ(m.meter->value, 0);
      KeyUp(key);
    }
  }
  EXPECT_TRUE(m.success);
  EXPECT_EQ(log.Count("Won game with: CORRECT_TIME"), 1);
}

TEST_F(MeterGame, OneWayMeterReachingItsEndIsLate) {
  auto& m = Load<MeterBasedMinigame>("FlangeBolts");
  Begin(m);
  KeyDown("2");
  // The key stays down throughout, so the result comes from the meter reaching its end and not
  // from a release.
  StepUntil([&] { return m.gameOver; }, 5);
  EXPECT_TRUE(log.Contains("Failed game with: WRONG_TIME_LATE"));
  EXPECT_FALSE(m.success);
  KeyUp("2");
  // Letting go of the key after that must not report again.
  EXPECT_EQ(log.Count("game with: "), 1);
}

TEST_F(MeterGame, ResetPutsTheMinigameBackToItsStart) {
  auto& m = Load<MeterBasedMinigame>("FlangeBolts");
  Begin(m);
  KeyDown("1");
  StepUntil([&] { return Inside(m); });
  KeyUp("1");
  // Without one finished meter the reset would have nothing to undo and the checks below would
  // prove little.
  ASSERT_EQ(m.metersCompleted(), 1);
  m.ResetGame();
  EXPECT_EQ(m.metersCompleted(), 0);
  EXPECT_FALSE(m.gameOver);
  for (std::size_t i = 0; i < m.interactionButtons.size(); ++i) {
    EXPECT_TRUE(m.buttonInteractable[i]);
    EXPECT_TRUE(m.interactionButtons[i]->interactable);
  }
  EXPECT_FALSE(m.meterTween->enabled());
}

}  // namespace

namespace {

TEST_F(MeterGame, KeysAreIgnoredWhileTheGameIsPaused) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Begin(m);
  // The key goes down and up again within the pause, so no held key carries over into the second
  // press.
  engine::Time().timeScale = 0;
  KeyDown("Space");
  KeyUp("Space");
  EXPECT_FALSE(m.gameOver);
  engine::Time().timeScale = 1;
  StepUntil([&] { return Inside(m); });
  KeyDown("Space");
  KeyUp("Space");
  EXPECT_TRUE(m.success);
}

}  // namespace
