// The factor core after given frame sequences, for every play style, and the easing shapes.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/toolkit/TweenerCore.h"

namespace {

using engine::TweenerCore;
using engine::TweenMethod;
using engine::TweenStep;
using engine::TweenStyle;

// Drives the tween core directly, with no world or component, and checks its two halves
// separately. Advance takes a frame's delta and the clock, moves the factor by amountPerDelta and
// reports Waiting, Moved or Finished; Shape turns a factor into the eased value by clamping,
// method and curve. The table tests feed rows of cases to one body each, and the single tests
// cover the delay, direction, rewind and restart rules. The expected easing values come from
// formulas written out here in double precision.
struct FrameCase {
  std::string name;
  TweenStyle style;
  float duration;
  float delay;
  float startFactor;
  // The direction before the first frame; a PingPong fold may change it, hence the separate
  // forwardAfter.
  bool forward;
  std::vector<float> frames;  // delta times; the clock starts at 0
  float factor;               // after the last frame
  bool forwardAfter;
  // What the last Advance returned; results of earlier frames are not checked.
  TweenStep lastStep;
};

// gtest finds this by argument lookup, so it must stay in the namespace of FrameCase. Failures
// then print the case's name.
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

// A Once tween finishes when a tick carries the factor past 0 or 1, and the factor is then held at
// that end. Standing exactly on the end is not enough: with factor 1 and a delta of 0 the step is
// Moved. A zero duration is the exception and finishes even when no time has passed.
class FrameSequence : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameSequence, LeavesTheFactorWhereExpected) {
  const FrameCase& c = GetParam();
  TweenerCore core;
  core.style = c.style;
  core.duration = c.duration;
  core.delay = c.delay;
  core.SetDirection(c.forward);
  core.mFactor = c.startFactor;
  float time = 0;
  TweenStep step = TweenStep::Waiting;
  for (float delta : c.frames) {
    // The clock moves before the tick, so the first Advance sees the first delta as its time. With
    // delay 0.5 and frames of 0.2 the start is 0.2 + 0.5 = 0.7: the ticks at 0.4 and 0.6 wait, and
    // the one at 0.8 moves the factor to 0.2.
    time += delta;
    step = core.Advance(delta, time);
  }
  EXPECT_NEAR(core.tweenFactor(), c.factor, 1e-5f);
  // The sign of the speed carries the direction.
  EXPECT_EQ(core.amountPerDelta() > 0, c.forwardAfter);
  EXPECT_EQ(step, c.lastStep);
}

// PingPong folds at an end by the fraction of the overshoot and turns once per tick: 0.9 + 0.3 =
// 1.2 becomes 0.8 running back, and a jump to 2.5 becomes 0.5. Downwards, 0.2 - 1.7 = -1.5 becomes
// 0.5 running forward. Loop keeps the fraction above 1, so 2.25 becomes 0.25, but a reversed Loop
// is left to fall below 0.
INSTANTIATE_TEST_SUITE_P(
    Styles, FrameSequence,
    testing::Values(
        FrameCase{"OnceHalfWay", TweenStyle::Once, 1, 0, 0, true, {0.25f, 0.25f}, 0.5f, true, TweenStep::Moved},
        FrameCase{"OnceTwoSecondsAtQuarterSpeed", TweenStyle::Once, 2, 0, 0, true, {0.5f}, 0.25f, true, TweenStep::Moved},
        FrameCase{"OnceOvershootClampsAndFinishes", TweenStyle::Once, 1, 0, 0, true, {0.6f, 0.6f}, 1, true, TweenStep::Finished},
        FrameCase{"OnceReverseRunsDown", TweenStyle::Once, 1, 0, 1, false, {0.3f}, 0.7f, false, TweenStep::Moved},
        FrameCase{"OnceReversePastZeroFinishesAtZero", TweenStyle::Once, 1, 0, 0.2f, false, {0.3f}, 0, false, TweenStep::Finished},
        FrameCase{"DurationZeroFinishesInOneTick", TweenStyle::Once, 0, 0, 0, true, {0.016f}, 1, true, TweenStep::Finished},
        FrameCase{"DurationZeroFinishesEvenWithoutTime", TweenStyle::Once, 0, 0, 0, true, {0}, 0, true, TweenStep::Finished},
        FrameCase{"NegativeDurationFinishesInOneTick", TweenStyle::Once, -1, 0, 0, true, {0.016f}, 1, true, TweenStep::Finished},
        FrameCase{"ReplayForwardAtTheEndFinishesAgain", TweenStyle::Once, 1, 0, 1, true, {0.1f}, 1, true, TweenStep::Finished},
        FrameCase{"ReplayReverseAtTheStartFinishesAgain", TweenStyle::Once, 1, 0, 0, false, {0.1f}, 0, false, TweenStep::Finished},
        FrameCase{"ReplayWithoutTimeDoesNotFinish", TweenStyle::Once, 1, 0, 1, true, {0}, 1, true, TweenStep::Moved},
        FrameCase{"DelayHoldsTheFactor", TweenStyle::Once, 1, 0.5f, 0, true, {0.2f, 0.2f, 0.2f}, 0, true, TweenStep::Waiting},
        FrameCase{"DelayThenMoves", TweenStyle::Once, 1, 0.5f, 0, true, {0.2f, 0.2f, 0.2f, 0.2f}, 0.2f, true, TweenStep::Moved},
        FrameCase{"PingPongFoldsAtTheTop", TweenStyle::PingPong, 1, 0, 0.9f, true, {0.3f}, 0.8f, false, TweenStep::Moved},
        FrameCase{"PingPongRunsBackAfterTheFold", TweenStyle::PingPong, 1, 0, 0.9f, true, {0.3f, 0.3f}, 0.5f, false, TweenStep::Moved},
        FrameCase{"PingPongFoldsAtTheBottom", TweenStyle::PingPong, 1, 0, 0.1f, false, {0.3f}, 0.2f, true, TweenStep::Moved},
        FrameCase{"PingPongLongFrameFoldsByTheFraction", TweenStyle::PingPong, 1, 0, 0, true, {2.5f}, 0.5f, false, TweenStep::Moved},
        FrameCase{"PingPongLongFrameFlipsOncePerTick", TweenStyle::PingPong, 1, 0, 0, true, {2.5f, 0.2f}, 0.3f, false, TweenStep::Moved},
        FrameCase{"PingPongLongReverseFrame", TweenStyle::PingPong, 1, 0, 0.2f, false, {1.7f}, 0.5f, true, TweenStep::Moved},
        FrameCase{"LoopWraps", TweenStyle::Loop, 1, 0, 0.8f, true, {0.5f}, 0.3f, true, TweenStep::Moved},
        FrameCase{"LoopLongFrameWrapsByTheFraction", TweenStyle::Loop, 1, 0, 0, true, {2.25f}, 0.25f, true, TweenStep::Moved},
        FrameCase{"LoopReversedIsNotWrapped", TweenStyle::Loop, 1, 0, 0.2f, false, {0.5f}, -0.3f, false, TweenStep::Moved},
        FrameCase{"LoopReversedKeepsFalling", TweenStyle::Loop, 1, 0, 0.2f, false, {0.5f, 1.0f}, -1.3f, false, TweenStep::Moved}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(TweenerCore, DurationChangeTakesEffectAtTheNextReadAndKeepsTheDirection) {
  TweenerCore core;
  core.SetDirection(false);
  EXPECT_FLOAT_EQ(core.amountPerDelta(), -1);
  // The speed is 1 / duration with the sign of the direction, worked out again when read, so
  // writing the field is enough: 0.5 gives -2. A zero duration gives a speed of 1000 in place of a
  // division by zero.
  core.duration = 0.5f;
  EXPECT_FLOAT_EQ(core.amountPerDelta(), -2);
  core.duration = 0;
  EXPECT_FLOAT_EQ(core.amountPerDelta(), -1000);
}

TEST(TweenerCore, DelayIsMeasuredFromTheFirstTick) {
  TweenerCore core;
  core.delay = 1;
  EXPECT_EQ(core.Advance(0.1f, 5.0f), TweenStep::Waiting);
  // The first tick came at 5.0 and the delay is 1, so the start is 6.0. A tick exactly at that
  // time already moves.
  EXPECT_FLOAT_EQ(core.mStartTime, 6.0f);
  EXPECT_EQ(core.Advance(0.5f, 5.9f), TweenStep::Waiting);
  EXPECT_EQ(core.Advance(0.1f, 6.0f), TweenStep::Moved);
  // Only the moving tick's own 0.1 counts; the 0.5 s spent waiting are not made up for.
  EXPECT_NEAR(core.tweenFactor(), 0.1f, 1e-6f);
}

TEST(TweenerCore, RewindGoesToTheStartOfTheDirectionAndRestartsTheDelay) {
  TweenerCore core;
  core.mStarted = true;
  core.mFactor = 0.4f;
  core.SetDirection(false);
  // Returns the factor it went to: 1 when running in reverse, 0 when forward.
  EXPECT_FLOAT_EQ(core.Rewind(), 1);
  // With this flag cleared, the next tick counts as the first and sets a new start time.
  EXPECT_FALSE(core.mStarted);
  core.SetDirection(true);
  EXPECT_FLOAT_EQ(core.Rewind(), 0);
}

struct ToggleCase {
  std::string name;
  float factor;
  bool forward;
  bool forwardAfter;
};

void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }

// At factor 0 the result is forward whatever the direction was, because there is nothing below to
// run back to. Anywhere else the direction flips, including at 1.
class ToggleDirection : public testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleDirection, FlipsUnlessAtTheStart) {
  TweenerCore core;
  core.mFactor = GetParam().factor;
  core.SetDirection(GetParam().forward);
  core.ToggleDirection();
  EXPECT_EQ(core.direction(), GetParam().forwardAfter ? engine::TweenDirection::Forward : engine::TweenDirection::Reverse);
}

INSTANTIATE_TEST_SUITE_P(Factors, ToggleDirection,
                         testing::Values(ToggleCase{"AtZeroForwardStaysForward", 0, true, true},
                                         ToggleCase{"AtZeroReverseTurnsForward", 0, false, true},
                                         ToggleCase{"HalfWayForwardTurnsBack", 0.5f, true, false},
                                         ToggleCase{"HalfWayReverseTurnsForward", 0.5f, false, true},
                                         ToggleCase{"AtOneForwardTurnsBack", 1, true, false}),
                         [](const testing::TestParamInfo<ToggleCase>& info) { return info.param.name; });

TEST(TweenerCore, TweenFactorWritesClamp) {
  TweenerCore core;
  // Outside values are pulled to the nearest end, unlike the factor a reversed Loop reaches
  // through Advance.
  core.SetTweenFactor(1.5f);
  EXPECT_FLOAT_EQ(core.tweenFactor(), 1);
  core.SetTweenFactor(-0.5f);
  EXPECT_FLOAT_EQ(core.tweenFactor(), 0);
}

TEST(TweenerCore, RestartSetsUpAOneShotForwardPlay) {
  TweenerCore core;
  // Each field gets a value that differs from what Restart should leave, so a forgotten reset
  // shows up.
  core.style = TweenStyle::PingPong;
  core.method = TweenMethod::EaseIn;
  core.delay = 0.3f;
  core.mFactor = 0.7f;
  core.mStarted = true;
  core.SetDirection(false);
  // An empty curve, so that the identity expected at the end must have been put there by Restart.
  core.animationCurve = {};
  core.Restart(4);
  EXPECT_EQ(core.style, TweenStyle::Once);
  // Method and delay survive a restart; style, factor, direction, curve and speed do not.
  EXPECT_EQ(core.method, TweenMethod::EaseIn);
  EXPECT_FLOAT_EQ(core.delay, 0.3f);
  EXPECT_FLOAT_EQ(core.tweenFactor(), 0);
  EXPECT_FALSE(core.mStarted);
  // The argument is the new duration: 1 / 4 = 0.25, positive because the direction is forward
  // again.
  EXPECT_FLOAT_EQ(core.amountPerDelta(), 0.25f);
  EXPECT_EQ(core.animationCurve, engine::AnimationCurve::Identity());
}

// ---- Shaping -----------------------------------------------------------------------------------

struct ShapeCase {
  std::string name;
  TweenMethod method;
  bool steeper;
  float factor;
  // Double, so the reference formulas are not rounded to float before the comparison.
  double expected;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

// Four parabolas, chosen by where v falls. The first rises to 1 at 0.363636; the others dip to
// 0.75, 0.9375 and 0.984375 at the value subtracted from v, and return to 1 at their borders.
double Bounce(double v) {
  if (v < 0.363636) return 7.5625 * v * v;
  if (v < 0.727272) return 7.5625 * (v - 0.545454) * (v - 0.545454) + 0.75;
  if (v < 0.90909) return 7.5625 * (v - 0.818181) * (v - 0.818181) + 0.9375;
  return 7.5625 * (v - 0.9545454) * (v - 0.9545454) + 0.984375;
}
const double kPi = std::acos(-1.0);
// A quarter sine wave, slow at the start: EaseIn(0.5) = 1 - sin(45 degrees), about 0.293.
double EaseIn(double a) { return 1 - std::sin((1 - a) * kPi / 2); }
double EaseOut(double a) { return std::sin(a * kPi / 2); }
// The sine term holds the value back before the middle and pushes it on after it: 0.25 gives about
// 0.091.
double EaseInOut(double a) { return a - std::sin(2 * kPi * a) / (2 * kPi); }
// Applied on top of EaseInOut. It maps b to -1..1, squares the distance to the nearer end and maps
// back: for b = 0.25, c is -0.5, d is 0.5 and the result is 0.5 - 0.5 * 0.75 = 0.125.
double SteeperInOut(double b) {
  const double c = 2 * b - 1;
  const double d = 1 - std::fabs(c);
  return 0.5 + 0.5 * (c >= 0 ? 1 : -1) * (1 - d * d);
}

class Shaping : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shaping, GivesTheEasedValue) {
  TweenerCore core;
  core.method = GetParam().method;
  core.steeperCurves = GetParam().steeper;
  // The tolerance leaves room for the core taking the factor as a float.
  EXPECT_NEAR(core.Shape(GetParam().factor), GetParam().expected, 2e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, Shaping,
    testing::Values(
        ShapeCase{"Linear", TweenMethod::Linear, false, 0.3f, 0.3},
        ShapeCase{"LinearSteeperIsTheSame", TweenMethod::Linear, true, 0.3f, 0.3},
        ShapeCase{"LinearClampsAbove", TweenMethod::Linear, false, 1.5f, 1},
        ShapeCase{"LinearClampsBelow", TweenMethod::Linear, false, -0.5f, 0},
        ShapeCase{"EaseIn", TweenMethod::EaseIn, false, 0.5f, EaseIn(0.5)},
        ShapeCase{"EaseInSteeper", TweenMethod::EaseIn, true, 0.5f, EaseIn(0.5) * EaseIn(0.5)},
        ShapeCase{"EaseInStart", TweenMethod::EaseIn, false, 0, 0},
        ShapeCase{"EaseOut", TweenMethod::EaseOut, false, 0.3f, EaseOut(0.3)},
        ShapeCase{"EaseOutSteeper", TweenMethod::EaseOut, true, 0.3f, 1 - (1 - EaseOut(0.3)) * (1 - EaseOut(0.3))},
        ShapeCase{"EaseInOutQuarter", TweenMethod::EaseInOut, false, 0.25f, EaseInOut(0.25)},
        ShapeCase{"EaseInOutThreeQuarters", TweenMethod::EaseInOut, false, 0.75f, EaseInOut(0.75)},
        ShapeCase{"EaseInOutSteeperLowHalf", TweenMethod::EaseInOut, true, 0.25f, SteeperInOut(EaseInOut(0.25))},
        ShapeCase{"EaseInOutSteeperHighHalf", TweenMethod::EaseInOut, true, 0.8f, SteeperInOut(EaseInOut(0.8))},
        ShapeCase{"EaseInOutEnd", TweenMethod::EaseInOut, true, 1, 1},
        ShapeCase{"BounceInStart", TweenMethod::BounceIn, false, 0, 0},
        ShapeCase{"BounceInFirstArcTop", TweenMethod::BounceIn, false, 0.363636f, 1},
        ShapeCase{"BounceInFirstDip", TweenMethod::BounceIn, false, 0.545454f, 0.75},
        ShapeCase{"BounceInSecondDip", TweenMethod::BounceIn, false, 0.818181f, 0.9375},
        ShapeCase{"BounceInThirdDip", TweenMethod::BounceIn, false, 0.9545454f, 0.984375},
        ShapeCase{"BounceInEnd", TweenMethod::BounceIn, false, 1, 1},
        ShapeCase{"BounceInSteeperIsTheSame", TweenMethod::BounceIn, true, 0.6f, Bounce(0.6)},
        ShapeCase{"BounceOutMirrors", TweenMethod::BounceOut, false, 0.5f, 1 - Bounce(0.5)},
        ShapeCase{"BounceOutNearTheStart", TweenMethod::BounceOut, false, 0.1f, 1 - Bounce(0.9)}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(TweenerCore, BounceArcsMeetAtTheirBorders) {
  // Each arc ends where the next begins, to within the precision of the constants.
  EXPECT_NEAR(engine::Bounce(0.727272f), engine::Bounce(0.7272719f), 1e-4f);
  // The two arguments lie on either side of the border, so different arcs answer. The engine
  // prefix matters: plain Bounce is the reference function above.
  EXPECT_NEAR(engine::Bounce(0.90909f), engine::Bounce(0.9090899f), 1e-4f);
}

TEST(TweenerCore, DefaultCurveIsTheIdentity) {
  TweenerCore core;
  // Besides the curve, this relies on the core's default method being linear.
  for (float a : {0.0f, 0.1f, 0.37f, 0.5f, 0.81f, 1.0f}) EXPECT_NEAR(core.Shape(a), a, 1e-5f) << a;
}

TEST(TweenerCore, CurveAppliesAfterTheMethodAndMayOvershoot) {
  TweenerCore core;
  core.method = TweenMethod::EaseOut;
  // The curve takes the eased value as input: EaseOut(0.3) is about 0.454, which it doubles to
  // 0.908.
  core.animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);  // y = 2x
  EXPECT_NEAR(core.Shape(0.3f), 2 * EaseOut(0.3), 1e-5);
  core.animationCurve = {};  // no keys: the eased factor as it is
  EXPECT_NEAR(core.Shape(0.3f), EaseOut(0.3), 1e-6);
}

}  // namespace
