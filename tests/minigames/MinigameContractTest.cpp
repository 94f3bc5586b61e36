// The minigame's side of its contract with the game manager, against the real manager and its
// countdown tween: when the countdown starts, and that one play reports one result.
#include "engine/ui/Slider.h"
#include "src/game/GameManager.h"
#include "src/minigames/MeterBasedMinigame.h"
#include "src/tween/TweenSlider.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Runs a real GameManager beside a meter minigame, with a timer object holding the slider and the
// tween that act as its countdown. Start follows the manager's order: creation frames, activation,
// start, then the time limits. The countdown must stay off until the minigame's own start delay
// ends, and the tests watch for that through the tween's enabled state. Results are counted in the
// captured log. The last tests instantiate faulty templates and look for the error each should
// log.
class Contract : public MinigameFixture {
 protected:
  Contract() {
    engine::GameObject& timer = world.CreateObject("Timer");
    slider = &timer.AddComponent<engine::Slider>();
    countdown = &timer.AddComponent<TweenSlider>();
    countdown->from = 0;
    countdown->to = 1;
    countdown->ignoreTimeScale = false;
    // Must begin disabled, since CountdownRunning takes an enabled tween to mean that the
    // countdown has started.
    countdown->SetEnabled(false);
    manager = &world.CreateObject("Manager").AddComponent<GameManager>();
    manager->gameTimerSlider = slider;
    manager->gameTimerSliderTween = countdown;
  }

  /// What the manager does to start a loaded minigame.
  void Start(MiniGameBase& m) {
    Step(2 * kFrame);
    m.ActivateGame();
    m.StartMinigame();
    manager->SetGameTimer(m.baseTimeLimit, m.minTimeLimit);
  }
  [[nodiscard]] bool CountdownRunning() const { return countdown->enabled(); }

  engine::Slider* slider;
  TweenSlider* countdown;
  GameManager* manager;
};

TEST_F(Contract, CountdownStartsWhenTheStartDelayEnds) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Start(m);
  // Stops two frames short of the delay, and the next step goes one frame past it. With a delay of
  // 1 s that is frame 58 with the countdown off and frame 61 with it on.
  Step(m.delayToStartTimer - 2 * kFrame);
  EXPECT_FALSE(CountdownRunning());
  EXPECT_TRUE(m.dontAllowInteraction);
  Step(3 * kFrame);
  EXPECT_TRUE(CountdownRunning());
  EXPECT_FALSE(m.dontAllowInteraction);
}

TEST_F(Contract, WithNoDelayTheCountdownStillWaitsAFrame) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  // Set before Start, so the minigame is started with no delay at all.
  m.delayToStartTimer = 0;
  Start(m);
  EXPECT_FALSE(CountdownRunning());
  world.Step(kFrame);
  EXPECT_TRUE(CountdownRunning());
}

TEST_F(Contract, ResultDuringTheStartDelayNeverStartsTheCountdown) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Start(m);
  Step(kFrame);
  // A stepping meter variant judges its release without the input test.
  m.FailMinigame(FailTypes::WRONG_TIME_EARLY);
  Step(m.delayToStartTimer + 0.5f);  // well past the delay, short of the manager's 1.8 s result
  EXPECT_FALSE(CountdownRunning());
  EXPECT_TRUE(m.dontAllowInteraction) << "input stays refused";
  EXPECT_GT(slider->value, 0.99f) << "the bar stays full";
  Step(0.3f);
  EXPECT_EQ(m.meter->value, 0) << "the meter never starts either";
}

TEST_F(Contract, ResetDuringTheStartDelayLeavesTheCountdownOff) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Start(m);
  Step(kFrame);
  // The reset must also cancel the pending start; otherwise the countdown would come on once the
  // delay had passed.
  m.ResetGame();
  Step(m.delayToStartTimer + 0.5f);
  EXPECT_FALSE(CountdownRunning());
  EXPECT_TRUE(m.dontAllowInteraction);
}

TEST_F(Contract, ASecondReportOfThePlayIsRefused) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Start(m);
  // Goes past the delay so that the countdown has been started, which gives the final check that
  // it is off its meaning.
  Step(m.delayToStartTimer + 0.1f);
  m.WinMinigame(SuccessTypes::CORRECT_TIME);
  // A hammer-style press after the result calls the report again without testing gameOver.
  m.WinMinigame(SuccessTypes::CORRECT_TIME);
  m.FailMinigame(FailTypes::WRONG_TIME_LATE);
  EXPECT_EQ(log.Count("game with: "), 1);
  // The win picture's name appears in the log when the manager shows a result, so a second showing
  // would raise this count.
  EXPECT_EQ(log.Count(m.winSprite), 1) << "the manager showed one result";
  EXPECT_TRUE(m.success) << "the first result stands";
  EXPECT_FALSE(CountdownRunning());
}

TEST_F(Contract, PressesAfterTheManagersResetReportNothing) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  Start(m);
  Step(m.delayToStartTimer + 0.3f);
  Tap("/ConcretePour/Canvas/Stage/PourButton");
  // Whether the tap won or lost does not matter here, only that the play has already reported
  // once.
  ASSERT_EQ(log.Count("game with: "), 1);
  manager->ResetMinigame(m);  // 1.8 s after the result: the meter kind clears gameOver here
  // With gameOver cleared, that flag can no longer refuse the presses below, so something else has
  // to keep them from reporting.
  EXPECT_FALSE(m.gameOver);
  Tap("/ConcretePour/Canvas/Stage/PourButton");
  KeyDown("Space");
  KeyUp("Space");
  EXPECT_EQ(log.Count("game with: "), 1);
  Step(0.3f);
  EXPECT_EQ(m.meter->value, 0) << "the reset meter stays at its start";
}

TEST_F(Contract, TimerRanOutFailsTheCurrentMinigameWithATimeout) {
  auto& m = Load<MeterBasedMinigame>("ConcretePour");
  // Start does not set this, and TimerRanOut fails whichever minigame is current.
  manager->currentMinigame = &m;
  Start(m);
  Step(m.delayToStartTimer + 0.1f);
  manager->TimerRanOut();
  EXPECT_TRUE(log.Contains("Failed game with: TIMEOUT"));
  EXPECT_TRUE(log.Contains(m.failSprite));
}

}  // namespace

namespace {

struct TemplateFault {
  const char* name;
  const char* json;
  const char* error;
};

void PrintTo(const TemplateFault& c, std::ostream* out) { *out << c.name; }

class BadTemplate : public MinigameFixture, public ::testing::WithParamInterface<TemplateFault> {};

// Builds the template from the case's JSON in memory, so no asset file is needed. The object's
// path, "/Bad", must come before the error text.
TEST_P(BadTemplate, IsReportedWithItsPath) {
  const auto source = std::make_shared<engine::Template>(
      engine::Template{"Minigames/Bad", "Bad.json", engine::Json::parse(GetParam().json)});
  engine::Instantiate(world, *source);
  EXPECT_TRUE(log.Contains(std::string("/Bad: ") + GetParam().error)) << GetParam().error;
}

// The cases overlap: NoMeter also lacks a gameCamera, and HoldWithoutHint also lacks a meter. The
// test only asks that the log contains the named error, so other errors may stand beside it, but
// one fault must not hide another.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadTemplate,
    ::testing::Values(
        TemplateFault{"NoJob", R"({"name": "Bad", "components": [{"type": "MiniGameBase"}]})", "the minigame names no job"},
        TemplateFault{"NoCamera", R"({"name": "Bad", "components": [{"type": "MiniGameBase", "job": "Pipe"}]})",
                      "the minigame has no gameCamera"},
        TemplateFault{"NoMeter", R"({"name": "Bad", "components": [{"type": "MeterBasedMinigame", "job": "Pipe"}]})",
                      "the meter minigame needs its meter and meterTween"},
        TemplateFault{"HoldWithoutHint",
                      R"({"name": "Bad", "components": [{"type": "MeterBasedMinigame", "job": "Pipe", "startOnPress": true}]})",
                      "a hold-mode meter minigame needs its holdHintTween"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
