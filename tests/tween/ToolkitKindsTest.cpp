// What the kinds on the toolkit's tween base write: sliders, sprite fills, moves onto points and
// objects, and the toolkit's own position, rotation, scale, alpha, colour, fill and transform tweens.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/toolkit/TweenColor.h"
#include "engine/toolkit/TweenFill.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenRotation.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/toolkit/TweenTransform.h"
#include "src/tween/TweenerExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISprite.h"
#include "src/tween/TweenSlider.h"
#include "src/tween/TweenSpriteFill.h"
#include "src/tween/TweenToPosition.h"
#include "src/tween/TweenToTransform.h"
#include "src/tween/TweenToTransformPosition.h"
#include "tests/tween/TweenTestSupport.h"

namespace {

using engine::Vector3;
using tween_test::ExpectNear;

// Drives each tween kind in one of two ways: Sample hands it a factor directly, without the clock,
// while world.Step lets it tick. A Step that holds a tween's first frame ticks it twice, so 0.25 s
// of a one-second tween reaches 0.5. A play call on a stopped tween ticks once with the last
// frame's length. Begin takes the start value from the object where the caller gives none, and
// most expected numbers follow from that start, the end and the factor.
class ToolkitKinds : public tween_test::TweenFixture {
 protected:
  /// Objects whose pose has been read back by name, for the temporary "from" objects.
  [[nodiscard]] int CountRoots(const std::string& name) const {
    int count = 0;
    // An object marked for destruction can still be listed among the roots. Skipping it lets a
    // test see the removal right after the stop, without another Step.
    for (const auto& root : world.roots())
      if (root->name == name && !root->IsBeingDestroyed()) ++count;
    return count;
  }
};

// ---- TweenSlider -------------------------------------------------------------------------------

TEST_F(ToolkitKinds, SliderWithoutASliderLogsAndStops) {
  engine::LogCapture capture;
  auto& tween = object.AddComponent<TweenSlider>();
  tween.PlayForward();
  EXPECT_TRUE(capture.Contains("TweenSlider needs a Slider to work with"));
  EXPECT_FALSE(tween.enabled());
  // With no slider to read, the value falls back to 0.
  EXPECT_FLOAT_EQ(tween.value(), 0);
}

TEST_F(ToolkitKinds, SliderSwitchesOffAtOrBelowAHundredthAndBackOnAbove) {
  auto& slider = object.AddComponent<engine::Slider>();
  auto& tween = object.AddComponent<TweenSlider>();
  tween.from = 0;
  tween.to = 1;
  struct Row {
    float factor;
    bool enabled;
  };
  // The rows run on one tween, so their order matters: 0.01 itself still counts as off, 0.02
  // switches the slider on, and the closing 0 shows that it goes off again after having been on.
  for (Row row : {Row{0, false}, Row{0.005f, false}, Row{0.01f, false}, Row{0.02f, true}, Row{0.5f, true}, Row{0, false}}) {
    tween.Sample(row.factor, false);
    EXPECT_FLOAT_EQ(slider.value, row.factor);
    EXPECT_EQ(slider.enabled(), row.enabled) << row.factor;
  }
}

TEST_F(ToolkitKinds, SliderBeginWithoutDurationChangesNothingUntilTheNextTick) {
  auto& slider = object.AddComponent<engine::Slider>();
  slider.SetValue(1);
  // Begin takes the present value, 1, as the start but leaves the slider alone even at duration 0.
  // The next Step writes the end value 0, which also switches the slider off, and the finish
  // disables the tween.
  TweenSlider& tween = TweenSlider::Begin(object, 0, 0);
  EXPECT_FLOAT_EQ(tween.from, 1);
  EXPECT_FLOAT_EQ(slider.value, 1);
  EXPECT_TRUE(tween.enabled());
  world.Step(0.016f);
  EXPECT_FLOAT_EQ(slider.value, 0);
  EXPECT_FALSE(slider.enabled());
  EXPECT_FALSE(tween.enabled());
}

TEST_F(ToolkitKinds, SliderRunsAcrossItsRange) {
  auto& slider = object.AddComponent<engine::Slider>();
  slider.maxValue = 10;
  slider.SetValue(10);
  TweenSlider& tween = TweenSlider::Begin(object, 2, 0);
  // The duration is 2 s, so each 0.5 s tick moves the factor by 0.25. Two ticks give 0.5, and 10
  // to 0 is then at 5.
  world.Step(0.5f);  // first-frame step and the frame's tick: 0.5 of the way
  EXPECT_NEAR(slider.value, 5, 1e-4f);
  EXPECT_FLOAT_EQ(tween.to, 0);
}

// ---- TweenSpriteFill ---------------------------------------------------------------------------

TEST_F(ToolkitKinds, SpriteFillMixesItsEnds) {
  auto& sprite = object.AddComponent<engine::UISprite>();
  TweenSpriteFill& tween = TweenSpriteFill::Begin(object, 1, 0.2f, 0.6f);
  tween.Sample(0.5f, false);
  EXPECT_NEAR(sprite.fillAmount, 0.4f, 1e-6f);
  // Unlike TweenSlider, a zero duration writes the end value inside Begin, with no Step needed.
  TweenSpriteFill::Begin(object, 0, 0, 0.9f);
  EXPECT_FLOAT_EQ(sprite.fillAmount, 0.9f);
}

// ---- TweenToPosition ---------------------------------------------------------------------------

TEST_F(ToolkitKinds, ToPositionReplayStartsFromWhereTheObjectIsThen) {
  object.transform.localPosition = {0, 0, 0};
  TweenToPosition& tween = TweenToPosition::Begin(object, 1, {10, 0, 0});
  tween.isLocal = true;
  world.Step(0.25f);  // two ticks
  ExpectNear(object.transform.localPosition, {5, 0, 0});
  // The factor is at 0.5 and another 0.6 would pass 1, so it stops at the end value and the tween
  // disables itself.
  world.Step(0.6f);
  ExpectNear(object.transform.localPosition, {10, 0, 0});
  EXPECT_FALSE(tween.enabled());

  object.transform.localPosition = {20, 0, 0};
  tween.to = {0, 0, 0};
  // The start is read again at this play. From 20 to 0 at factor 0.6 the object stands at 20 * 0.4
  // = 8; a start kept from the first run, 0, would leave it at 0.
  TweenerExtensions::PlayForward_FromBeginning(tween);  // ticks 0.6 s at once
  ExpectNear(object.transform.localPosition, {8, 0, 0});
}

TEST_F(ToolkitKinds, ToPositionForgetsItsStartWhenStopped) {
  TweenToPosition& tween = TweenToPosition::Begin(object, 1, {10, 0, 0});
  world.Step(0.25f);
  tween.SetEnabled(false);
  object.transform.localPosition = {-10, 0, 0};
  // A play continues from the factor it finds, here 0.5 after two ticks. Without this reset the
  // tick would reach 0.75 and put the object at 5 instead of -5.
  tween.SetTweenFactor(0);
  tween.PlayForward();  // ticks 0.25 s at once, from the new place
  ExpectNear(object.transform.position(), {-5, 0, 0});
}

TEST_F(ToolkitKinds, ToPositionSetToAsCurrentWaitsTwoFrames) {
  auto& tween = object.AddComponent<TweenToPosition>();
  tween.SetEnabled(false);
  // The capture still happens although the tween is disabled. Moving the object between the two
  // Steps tells the frames apart: a capture in the first would have read 1, one in the second
  // reads 2.
  tween.SetToAsCurrent(true);
  object.transform.localPosition = {1, 0, 0};
  world.Step(0.1f);
  object.transform.localPosition = {2, 0, 0};
  EXPECT_EQ(tween.to, (Vector3{0, 0, 0}));
  world.Step(0.1f);
  EXPECT_EQ(tween.to, (Vector3{2, 0, 0}));
  EXPECT_TRUE(tween.isLocal);
  tween.to = {5, 5, 0};
  // Works the other way round from SetToAsCurrent: the object is moved onto `to`.
  tween.SetCurrent();
  EXPECT_EQ(object.transform.localPosition, (Vector3{5, 5, 0}));
}

// ---- TweenToTransform and TweenToTransformPosition ---------------------------------------------

TEST_F(ToolkitKinds, ToTransformMovesTurnsAndScalesThroughATemporaryStartObject) {
  auto& target = world.CreateObject("Target");
  target.transform.localPosition = {10, 0, 0};
  target.transform.localScale = {3, 3, 3};
  target.transform.localRotation = engine::Quaternion::Euler({0, 0, 90});
  TweenToTransform& tween = TweenToTransform::Begin(object, 1, target.transform);
  world.Step(0.25f);  // two ticks: halfway
  // While the tween plays, its start pose is held by a root object named "from". Halfway, each
  // part lies between that pose and the target: position 0 to 10 gives 5, scale 1 to 3 gives 2,
  // and the turn of 90 degrees gives 45.
  EXPECT_EQ(CountRoots("from"), 1);
  ExpectNear(object.transform.position(), {5, 0, 0});
  ExpectNear(object.transform.localScale, {2, 2, 2});
  EXPECT_NEAR(object.transform.eulerAngles().z, 45, 1e-3f);
  world.Step(0.6f);
  EXPECT_FALSE(tween.enabled());
  EXPECT_EQ(CountRoots("from"), 0);
  ExpectNear(object.transform.position(), {10, 0, 0});
}

TEST_F(ToolkitKinds, ToTransformWithoutATargetMakesNothing) {
  auto& tween = object.AddComponent<TweenToTransform>();
  tween.PlayForward();
  world.Step(0.2f);
  EXPECT_EQ(CountRoots("from"), 0);
  EXPECT_EQ(object.transform.localPosition, (Vector3{0, 0, 0}));
}

TEST_F(ToolkitKinds, ToTransformReparentsAtEveryFinish) {
  auto& target = world.CreateObject("Target");
  target.transform.localPosition = {4, 0, 0};
  TweenToTransform& tween = TweenToTransform::Begin(object, 0, target.transform);
  // Set after Begin and before the play; with duration 0 the play finishes inside the call, so the
  // new parent can be checked without a Step.
  tween.parentWhenFinished = true;
  tween.PlayForward();
  EXPECT_EQ(object.transform.parent(), &target.transform);
  ExpectNear(object.transform.position(), {4, 0, 0});
  // Detaching first makes the second check meaningful: the parent can only come back through the
  // reverse play's own finish.
  object.transform.SetParent(nullptr);
  tween.PlayReverse();
  EXPECT_EQ(object.transform.parent(), &target.transform);
}

TEST_F(ToolkitKinds, ToTransformDropsItsStartObjectWhenStopped) {
  auto& target = world.CreateObject("Target");
  TweenToTransform& tween = TweenToTransform::Begin(object, 1, target.transform);
  world.Step(0.1f);
  EXPECT_EQ(CountRoots("from"), 1);
  // Stopping midway has to remove the start object just as finishing does, or each interrupted
  // tween would leave a root behind.
  tween.SetEnabled(false);
  EXPECT_EQ(CountRoots("from"), 0);
}

TEST_F(ToolkitKinds, ToTransformIgnoringScaleLeavesTheScale) {
  auto& target = world.CreateObject("Target");
  target.transform.localScale = {5, 5, 5};
  TweenToTransform& tween = TweenToTransform::Begin(object, 1, target.transform);
  // The flag takes effect although Begin has already run, because the first tick comes with the
  // Step. Without it the scale would be 3 by then, halfway from 1 to 5.
  tween.ignoreScale = true;
  world.Step(0.25f);
  EXPECT_EQ(object.transform.localScale, (Vector3{1, 1, 1}));
}

TEST_F(ToolkitKinds, ToTransformPositionMovesOnly) {
  auto& target = world.CreateObject("Target");
  target.transform.localPosition = {0, 8, 0};
  target.transform.localScale = {5, 5, 5};
  target.transform.localRotation = engine::Quaternion::Euler({0, 0, 90});
  TweenToTransformPosition::Begin(object, 1, target.transform);
  world.Step(0.25f);
  ExpectNear(object.transform.position(), {0, 4, 0});
  EXPECT_EQ(object.transform.localScale, (Vector3{1, 1, 1}));
  EXPECT_EQ(object.transform.localRotation, engine::Quaternion::Identity());
}

// ---- The toolkit's own kinds -------------------------------------------------------------------

TEST_F(ToolkitKinds, PositionRotationAndScaleKinds) {
  auto& position = engine::TweenPosition::Begin(object, 1, {0, -200, 0});
  position.Sample(0.5f, false);
  ExpectNear(object.transform.localPosition, {0, -100, 0});

  auto& rotation = engine::TweenRotation::Begin(object, 1, {0, 0, 180});
  rotation.Sample(0.5f, false);
  EXPECT_NEAR(object.transform.localEulerAngles().z, 90, 1e-3f);
  // Switches the same tween from blending angle by angle to blending rotations. The start stays at
  // 0, so half of the new 90 degrees is 45.
  rotation.quaternionLerp = true;
  rotation.to = {0, 0, 90};
  rotation.Sample(0.5f, false);
  EXPECT_NEAR(object.transform.localEulerAngles().z, 45, 1e-3f);

  auto& scale = engine::TweenScale::Begin(object, 0, {2, 2, 2});
  EXPECT_EQ(object.transform.localScale, (Vector3{2, 2, 2}));
  EXPECT_FALSE(scale.enabled());
}

TEST_F(ToolkitKinds, ARotationAlongTheShortestArcFollowsEndsChangedWhilePlaying) {
  auto& rotation = engine::TweenRotation::Begin(object, 1, {0, 0, 90});
  rotation.quaternionLerp = true;
  rotation.Sample(0.5f, false);
  EXPECT_NEAR(object.transform.localEulerAngles().z, 45, 1e-3f);
  // Each new end has to reach the next sample: 0 to 30 gives 15, then 10 to 30 gives 20. A blend
  // prepared once for 0 to 90 would keep giving 45.
  rotation.to = {0, 0, 30};
  rotation.Sample(0.5f, false);
  EXPECT_NEAR(object.transform.localEulerAngles().z, 15, 1e-3f);
  rotation.from = {0, 0, 10};
  rotation.Sample(0.5f, false);
  EXPECT_NEAR(object.transform.localEulerAngles().z, 20, 1e-3f);
}

TEST_F(ToolkitKinds, AlphaColourAndFillKinds) {
  auto& image = object.AddComponent<engine::Image>();
  auto& alpha = engine::TweenAlpha::Begin(object, 1, 0);
  alpha.Sample(0.25f, false);
  EXPECT_FLOAT_EQ(image.color.a, 0.75f);

  auto& color = engine::TweenColor::Begin(object, 1, engine::Color{0, 0, 0, 0.75f});
  // The alpha tween left the image at 0.75, so the start is set to opaque white by hand. Halfway,
  // the alpha is then (1 + 0.75) / 2 = 0.875.
  color.from = engine::Color::White();
  color.Sample(0.5f, false);
  EXPECT_EQ(image.color, (engine::Color{0.5f, 0.5f, 0.5f, 0.875f}));

  image.fillAmount = 0;
  auto& fill = engine::TweenFill::Begin(object, 1, 1);
  fill.Sample(0.5f, false);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
}

TEST_F(ToolkitKinds, AlphaPrefersTheCanvasGroup) {
  auto& group = object.AddComponent<engine::CanvasGroup>();
  auto& sprite = object.AddComponent<engine::UISprite>();
  // Both components have an alpha that could be written. Only the group's changes, and the sprite
  // keeps 1.
  auto& alpha = engine::TweenAlpha::Begin(object, 0, 0.2f);
  EXPECT_FLOAT_EQ(group.alpha, 0.2f);
  EXPECT_FLOAT_EQ(sprite.alpha(), 1);
  EXPECT_FALSE(alpha.enabled());
}

TEST_F(ToolkitKinds, TransformKindBlendsBetweenTwoObjectsOrFromWhereItStands) {
  auto& a = world.CreateObject("A");
  a.transform.localPosition = {-10, 0, 0};
  auto& b = world.CreateObject("B");
  b.transform.localPosition = {10, 0, 0};
  auto& tween = engine::TweenTransform::Begin(object, 1, b.transform, &a.transform);
  tween.Sample(0.25f, false);
  ExpectNear(object.transform.position(), {-5, 0, 0});
  // Without a start object the tween blends from the object's own pose, taken when it is next
  // sampled. From (0, 10, 0) to (10, 0, 0), half the way is (5, 5, 0).
  tween.from = nullptr;
  object.transform.localPosition = {0, 10, 0};
  tween.SetEnabled(false);  // a stop forgets the start pose
  tween.Sample(0.5f, false);
  ExpectNear(object.transform.position(), {5, 5, 0});
}

TEST_F(ToolkitKinds, OnFinishedRunsWithTheToolkitCurrentSet) {
  auto& tween = engine::TweenScale::Begin(object, 1, {2, 2, 2});
  engine::UITweener* seen = nullptr;
  int runs = 0;
  tween.onFinished.AddListener([&] {
    seen = engine::UITweener::current;
    ++runs;
  });
  // Two ticks of 0.6 s pass the one-second duration, so the finish falls inside this single Step.
  // `current` is set only while listeners run, which is why the listener copies it and the test
  // finds null afterwards.
  world.Step(0.6f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(seen, &tween);
  EXPECT_EQ(engine::UITweener::current, nullptr);
}

}  // namespace
