// Playing, stopping and announcing tweens through the component, on the world's clock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "src/tween/TweenScale_VM.h"
#include "tests/tween/TweenTestSupport.h"

namespace {

using Quorvell::Venmark::TweenerExtensions;
using Quorvell::Venmark::UITweener_VM;
using tween_test::RecordingTween;

// Follows one recording tween through play calls, world frames and its finish message. SetUp
// leaves it stopped at factor 0 with a last frame of 0.1 s, and the expected factors are counted
// from there. The recorder keeps each factor it is handed together with the finished flag, so an
// empty list means that nothing was shown. A finish is sent by name to the eventReceiver, and
// UITweener_VM::current names the announcing tween for that time. The closing tests cover what
// Begin reuses, resets and keeps.
class Tweener : public tween_test::TweenFixture {
 protected:
  void SetUp() override {
    world.Step(0.1f);  // the tween has its first frame; every later Play ticks with 0.1 s
    // The first frame has already moved the factor and recorded samples. Stopping comes first,
    // then both are cleared, so that no trace of that frame reaches a test.
    tween.SetEnabled(false);
    tween.mFactor = 0;
    tween.samples.clear();
  }
  // Added while the fixture is constructed, after the base class's world and object, so the Step
  // in SetUp already runs this tween's first frame.
  RecordingTween& tween = object.AddComponent<RecordingTween>();
};

TEST_F(Tweener, PlayTicksAtOnceAndEachFrameAfter) {
  tween.PlayForward();
  EXPECT_NEAR(tween.last(), 0.1f, 1e-6f);
  // The play itself ticked 0.1, and two frames of 0.25 bring the factor to 0.6.
  Frames(2, 0.25f);
  EXPECT_NEAR(tween.last(), 0.6f, 1e-6f);
  EXPECT_TRUE(tween.enabled());
}

TEST_F(Tweener, OnceFinishesOnTheEndValueAndDisablesItself) {
  tween.PlayForward();
  // 0.1 + 3 * 0.4 would be 1.3. The factor is held at 1, so the last sample is exactly the end
  // value.
  Frames(3, 0.4f);
  ASSERT_FALSE(tween.samples.empty());
  EXPECT_FLOAT_EQ(tween.last(), 1);
  EXPECT_TRUE(tween.samples.back().isFinished);
  EXPECT_FALSE(tween.enabled());
  const std::size_t count = tween.samples.size();
  Frames(2, 0.4f);
  EXPECT_EQ(tween.samples.size(), count);
}

TEST_F(Tweener, PlayKeepsTheFactorOfAStoppedTween) {
  tween.PlayForward();
  world.Step(0.3f);
  TweenerExtensions::Pause(tween);
  world.Step(0.3f);
  // 0.1 from the play and 0.3 from the frame make 0.4; the frame after the pause adds nothing.
  EXPECT_NEAR(tween.tweenFactor(), 0.4f, 1e-6f);
  tween.PlayReverse();  // ticks with the last frame's 0.3 s
  EXPECT_NEAR(tween.tweenFactor(), 0.1f, 1e-6f);
}

TEST_F(Tweener, DurationZeroFinishesAtPlay) {
  tween.duration = 0;
  tween.PlayForward();
  // One play gives one sample that is both the end value and the finish. The reverse play below
  // does the same at 0.
  ASSERT_EQ(tween.samples.size(), 1u);
  EXPECT_FLOAT_EQ(tween.last(), 1);
  EXPECT_TRUE(tween.samples.back().isFinished);
  EXPECT_FALSE(tween.enabled());
  tween.PlayReverse();
  EXPECT_FLOAT_EQ(tween.last(), 0);
  EXPECT_TRUE(tween.samples.back().isFinished);
}

TEST_F(Tweener, DelayIsWaitedAgainAfterADisable) {
  tween.delay = 0.45f;
  tween.PlayForward();  // at 0.1 s: the factor moves from 0.55 s on
  world.Step(0.25f);
  EXPECT_TRUE(tween.samples.empty());
  // At 0.6 s the wait is over. The factor moves by the whole 0.25 s frame, not by the 0.05 s that
  // lie beyond the delay.
  world.Step(0.25f);
  EXPECT_NEAR(tween.last(), 0.25f, 1e-6f);
  tween.SetEnabled(false);
  tween.SetEnabled(true);
  tween.samples.clear();
  // These frames end at 0.85 s and 1.10 s. The first restarts the delay, which then runs until
  // 1.30 s, so the factor stays at 0.25 until the frame at 1.35 s adds another 0.25.
  Frames(2, 0.25f);  // the first tick after the enable starts the delay again
  EXPECT_TRUE(tween.samples.empty());
  world.Step(0.25f);
  EXPECT_NEAR(tween.last(), 0.5f, 1e-6f);
}

TEST_F(Tweener, PlayDuringTheDelayOnlyTurnsTheDirection) {
  tween.delay = 1;
  tween.PlayForward();
  Frames(2, 0.1f);
  tween.PlayReverse();
  EXPECT_TRUE(tween.samples.empty());
  EXPECT_EQ(tween.direction(), engine::TweenDirection::Reverse);
}

TEST_F(Tweener, ToggleFlipsAReversePlayForward) {
  tween.mFactor = 0.5f;
  tween.PlayReverse();
  EXPECT_NEAR(tween.tweenFactor(), 0.4f, 1e-6f);
  // Only the direction turns here. The factor is still 0.4, as the following 0.1 s frame brings it
  // to 0.5.
  tween.Toggle();
  EXPECT_EQ(tween.direction(), engine::TweenDirection::Forward);
  world.Step(0.1f);
  EXPECT_NEAR(tween.tweenFactor(), 0.5f, 1e-6f);
}

TEST_F(Tweener, ToggleEnablesWithoutTicking) {
  tween.Toggle();
  EXPECT_TRUE(tween.enabled());
  EXPECT_TRUE(tween.samples.empty());
  world.Step(0.2f);
  EXPECT_NEAR(tween.last(), 0.2f, 1e-6f);
}

TEST_F(Tweener, ResetToBeginningShowsTheStartOfTheDirectionWithoutEnabling) {
  tween.mFactor = 0.5f;
  // For a reverse play the beginning is factor 1. The sample shows that value but is not marked
  // finished, so a reset is not taken for an end.
  tween.SetReverse();
  tween.ResetToBeginning();
  ASSERT_EQ(tween.samples.size(), 1u);
  EXPECT_FLOAT_EQ(tween.last(), 1);
  EXPECT_FALSE(tween.samples.back().isFinished);
  EXPECT_FALSE(tween.enabled());
}

TEST_F(Tweener, TweenFactorWritesShowNothing) {
  tween.SetTweenFactor(2);
  // The factor is clamped to the range 0 to 1, and the new value is not handed to OnUpdate until
  // something ticks or resets the tween.
  EXPECT_FLOAT_EQ(tween.tweenFactor(), 1);
  EXPECT_TRUE(tween.samples.empty());
}

TEST_F(Tweener, ScaledTimeStandsStillAtTimeScaleZero) {
  tween.ignoreTimeScale = false;
  tween.PlayForward();
  const float before = tween.tweenFactor();
  // A scale of 0 stops only tweens that follow scaled time. Once ignoreTimeScale is set, the same
  // frame length moves the factor again although the scale is still 0.
  world.clock.timeScale = 0;
  Frames(3, 0.1f);
  EXPECT_FLOAT_EQ(tween.tweenFactor(), before);
  tween.ignoreTimeScale = true;
  world.Step(0.1f);
  EXPECT_NEAR(tween.tweenFactor(), before + 0.1f, 1e-6f);
}

TEST_F(Tweener, ATweenEnabledInTheSceneTicksInItsFirstFrame) {
  auto& fresh = world.CreateObject("Fresh").AddComponent<RecordingTween>();
  fresh.delay = 0;
  world.Step(0.1f);
  // The first-frame step and the frame's own tick both run before anything is drawn.
  ASSERT_EQ(fresh.samples.size(), 2u);
  EXPECT_NEAR(fresh.samples[0].factor, 0.1f, 1e-6f);
  EXPECT_NEAR(fresh.samples[1].factor, 0.2f, 1e-6f);
}

struct ExtensionCase {
  std::string name;
  void (*operation)(UITweener_VM&);
  // The first factor handed out, which comes from the reset. A playing operation may add a tick
  // after it.
  float shownFactor;
  bool playing;
  engine::TweenDirection direction;
};

void PrintTo(const ExtensionCase& c, std::ostream* out) { *out << c.name; }

class Extensions : public Tweener, public testing::WithParamInterface<ExtensionCase> {};

TEST_P(Extensions, StartFromTheBeginningOfTheirDirection) {
  // Puts the tween in the middle of a run, so that an operation which failed to rewind would show
  // about 0.5 instead of 0 or 1.
  tween.mFactor = 0.5f;
  tween.mStarted = true;
  GetParam().operation(tween);
  ASSERT_FALSE(tween.samples.empty());
  EXPECT_NEAR(tween.samples.front().factor, GetParam().shownFactor, 1e-6f);
  EXPECT_EQ(tween.enabled(), GetParam().playing);
  EXPECT_EQ(tween.direction(), GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, Extensions,
    testing::Values(
        ExtensionCase{"PlayForward", &TweenerExtensions::PlayForward_FromBeginning, 0, true, engine::TweenDirection::Forward},
        ExtensionCase{"PauseForward", &TweenerExtensions::PauseForward_FromBeginning, 0, false, engine::TweenDirection::Forward},
        ExtensionCase{"PlayReverse", &TweenerExtensions::PlayReverse_FromBeginning, 1, true, engine::TweenDirection::Reverse},
        ExtensionCase{"PauseReverse", &TweenerExtensions::PauseReverse_FromBeginning, 1, false, engine::TweenDirection::Reverse}),
    [](const testing::TestParamInfo<ExtensionCase>& info) { return info.param.name; });

TEST_F(Tweener, PlayFromTheBeginningRunsTheDelayAgain) {
  tween.delay = 0.3f;
  tween.mStarted = true;
  // A start time far in the past would let the factor move at once if it were kept. The play has
  // to renew it: begun at 0.1 s with a delay of 0.3 s, the tween is still waiting at 0.2 s.
  tween.mStartTime = -10;
  TweenerExtensions::PlayForward_FromBeginning(tween);
  world.Step(0.1f);
  EXPECT_EQ(tween.samples.size(), 1u);  // only the reset's sample: the delay is running
}

// ---- Finish notification -------------------------------------------------------------------------

/// Receives finish messages and records which tweener `current` names while each runs.
class FinishListener : public engine::Component {
 public:
  std::vector<std::string> heard;
  UITweener_VM* chained = nullptr;  // started (and finished at once) from the first message

  // Describes the state before and after the chained play, so a nested finish that overwrote
  // `current` would show up in the second entry.
  void OnOuterDone(engine::Component* sender) {
    heard.push_back(Describe("outer", sender));
    if (chained) chained->PlayForward();
    heard.push_back(Describe("outer-after", sender));
  }
  void OnInnerDone(engine::Component* sender) { heard.push_back(Describe("inner", sender)); }
  // Takes no sender, unlike the other two handlers; a finish message reaches it all the same.
  void OnAgain() {
    heard.push_back("again");
    if (chained) chained->PlayForward();  // finishes the tween being announced once more
  }

 private:
  // Gives entries such as "outer:current:Tweened": the step, whether the sender is the current
  // tween, and the name of the current tween's object or "none".
  static std::string Describe(const std::string& what, engine::Component* sender) {
    const bool senderIsCurrent = sender == UITweener_VM::current;
    return what + (senderIsCurrent ? ":current" : ":other") + ":" +
           (UITweener_VM::current ? UITweener_VM::current->gameObject().name : "none");
  }
};

ENGINE_COMPONENT(FinishListener) {
  type.Method("OnOuterDone", &FinishListener::OnOuterDone);
  type.Method("OnInnerDone", &FinishListener::OnInnerDone);
  type.Method("OnAgain", &FinishListener::OnAgain);
}
[[maybe_unused]] const bool finishListenerRegistered = (engine::Register<FinishListener>(), true);

TEST_F(Tweener, CurrentIsSavedAndRestoredAroundAHandlerThatFinishesAnotherTween) {
  auto& receiver = world.CreateObject("Receiver").AddComponent<FinishListener>();
  auto& inner = world.CreateObject("Inner").AddComponent<RecordingTween>();
  // Keeps the inner tween from playing by itself, so only the handler's chained call can finish
  // it.
  inner.SetEnabled(false);
  inner.duration = 0;
  inner.eventReceiver = receiver.gameObject();
  inner.callWhenFinished = "OnInnerDone";
  receiver.chained = &inner;
  tween.duration = 0;
  tween.eventReceiver = receiver.gameObject();
  tween.callWhenFinished = "OnOuterDone";

  // Everything happens inside this call, without a frame: the outer finish runs its handler, which
  // finishes the inner tween, whose handler runs before the outer one goes on.
  tween.PlayForward();

  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"outer:current:Tweened", "inner:current:Inner", "outer-after:current:Tweened"}));
  EXPECT_EQ(UITweener_VM::current, nullptr);
}

TEST_F(Tweener, AFinishFromInsideItsOwnHandlerIsNotAnnouncedAgain) {
  auto& receiver = world.CreateObject("Receiver").AddComponent<FinishListener>();
  receiver.chained = &tween;
  tween.duration = 0;
  tween.eventReceiver = receiver.gameObject();
  tween.callWhenFinished = "OnAgain";
  // The handler plays the tween again while its finish is being announced. That second finish is
  // sampled but sends no message; otherwise the handler would call itself without end.
  tween.PlayForward();
  EXPECT_EQ(receiver.heard, std::vector<std::string>{"again"});
  EXPECT_EQ(tween.samples.size(), 2u);  // it did finish twice
}

TEST_F(Tweener, ReplayingAFinishedTweenAnnouncesAgain) {
  auto& receiver = world.CreateObject("Receiver").AddComponent<FinishListener>();
  tween.eventReceiver = receiver.gameObject();
  tween.callWhenFinished = "OnInnerDone";
  tween.PlayForward();
  Frames(10, 0.2f);
  ASSERT_EQ(receiver.heard.size(), 1u);
  // The factor stays at 1 after a finish, so a forward play is immediately at its end again and
  // counts as a new finish with its own message.
  tween.PlayForward();  // already at 1: the next tick that moves it finishes it
  EXPECT_EQ(receiver.heard.size(), 2u);
  EXPECT_TRUE(tween.samples.back().isFinished);
}

TEST_F(Tweener, NoMessageWithoutAHandlerNameAndNoErrorWithoutAHandler) {
  auto& receiver = world.CreateObject("Receiver").AddComponent<FinishListener>();
  tween.duration = 0;
  tween.eventReceiver = receiver.gameObject();
  engine::LogCapture capture;
  // The first play has a receiver but no handler name, the second a name that the receiver lacks.
  // Both finish silently, without a message or a log line.
  tween.PlayForward();
  tween.callWhenFinished = "NobodyHasThis";
  tween.PlayForward();
  EXPECT_TRUE(receiver.heard.empty());
  EXPECT_TRUE(capture.Lines().empty());
}

// ---- Begin -------------------------------------------------------------------------------------

TEST_F(Tweener, BeginReusesTheFirstTweenOfGroupZero) {
  using Quorvell::Venmark::TweenScale_VM;
  // Added before the free one, so Begin cannot simply take the first tween of its type; it has to
  // pass over tweens with a group number.
  auto& grouped = object.AddComponent<TweenScale_VM>();
  grouped.tweenGroup = 2;
  auto& free = object.AddComponent<TweenScale_VM>();
  free.method = engine::TweenMethod::EaseOut;
  free.delay = 0.25f;
  free.style = engine::TweenStyle::PingPong;
  free.callWhenFinished = "Old";
  free.animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 3);
  free.SetEnabled(false);

  // Reuse is partial: style, finish handler and curve go back to their defaults, while easing
  // method and delay survive. A duration of 2 s gives an amount of 1 / 2 = 0.5 per second.
  TweenScale_VM& begun = TweenScale_VM::Begin(object, 2, {3, 3, 3});

  EXPECT_EQ(&begun, &free);
  EXPECT_TRUE(begun.enabled());
  EXPECT_EQ(begun.style, engine::TweenStyle::Once);
  EXPECT_EQ(begun.method, engine::TweenMethod::EaseOut);
  EXPECT_FLOAT_EQ(begun.delay, 0.25f);
  EXPECT_TRUE(begun.callWhenFinished.empty());
  EXPECT_EQ(begun.animationCurve, engine::AnimationCurve::Identity());
  EXPECT_FLOAT_EQ(begun.amountPerDelta(), 0.5f);
  EXPECT_EQ(begun.to, (engine::Vector3{3, 3, 3}));
}

TEST_F(Tweener, BeginAddsATweenWhenOnlyGroupedOnesExist) {
  using Quorvell::Venmark::TweenScale_VM;
  object.AddComponent<TweenScale_VM>().tweenGroup = 1;
  TweenScale_VM& begun = TweenScale_VM::Begin(object, 1, {2, 2, 2});
  EXPECT_EQ(begun.tweenGroup, 0);
  EXPECT_EQ(object.GetComponents<TweenScale_VM>().size(), 2u);
}

TEST_F(Tweener, BeginWithoutDurationShowsTheEndAtOnceWithoutAnnouncing) {
  using Quorvell::Venmark::TweenScale_VM;
  auto& receiver = world.CreateObject("Receiver").AddComponent<FinishListener>();
  auto& scale = object.AddComponent<TweenScale_VM>();
  scale.eventReceiver = receiver.gameObject();
  scale.callWhenFinished = "OnInnerDone";
  // The end value is in place when Begin returns. The handler set above stays unheard, and Begin
  // also empties the handler name of a tween it reuses.
  TweenScale_VM::Begin(object, 0, {4, 4, 4});
  EXPECT_EQ(object.transform.localScale, (engine::Vector3{4, 4, 4}));
  EXPECT_FALSE(scale.enabled());
  EXPECT_TRUE(receiver.heard.empty());
}

TEST_F(Tweener, ResetInTheSceneSetUpTakesThePresentValueUntilStarted) {
  using Quorvell::Venmark::TweenScale_VM;
  object.transform.localScale = {2, 3, 4};
  auto& scale = object.AddComponent<TweenScale_VM>();
  // Called before the tween's first frame, when both ends are filled from the object's present
  // scale.
  scale.Reset();
  EXPECT_EQ(scale.from, (engine::Vector3{2, 3, 4}));
  EXPECT_EQ(scale.to, (engine::Vector3{2, 3, 4}));
}

}  // namespace
