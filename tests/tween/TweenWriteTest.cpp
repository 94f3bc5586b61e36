// A moving tween writes its property through a write found once: what changes after it was found
// (a visual destroyed, a setting or an end changed, a rectangle added) must still be written as
// the kind's own update would.
#include <gtest/gtest.h>

#include "engine/toolkit/TweenAlpha.h"
#include "engine/toolkit/TweenColor.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenRotation.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/tween/TweenPosition_VM.h"
#include "tests/tween/TweenTestSupport.h"

namespace {

using engine::Vector3;
using tween_test::ExpectNear;

constexpr float kFrame = 0.1f;

class TweenWrites : public tween_test::TweenFixture {
 protected:
  /// Sets up a linear ten-second play of `tween` and runs its first two frames.
  template <class T>
  T& Playing(T& tween) {
    tween.duration = 10;
    tween.PlayForward();
    Frames(2, kFrame);
    return tween;
  }
};

TEST_F(TweenWrites, AlphaGoesToTheNextVisualOnceTheOneItWroteIsDestroyed) {
  auto& group = object.AddComponent<engine::CanvasGroup>();
  auto& image = object.AddComponent<engine::Image>();
  auto& tween = object.AddComponent<engine::TweenAlpha>();
  tween.from = 1;
  tween.to = 0;
  Playing(tween);
  EXPECT_FLOAT_EQ(group.alpha, 1 - tween.tweenFactor());
  engine::Destroy(group);
  Frames(2, kFrame);  // gone at the first frame's end
  EXPECT_FLOAT_EQ(image.color.a, 1 - tween.tweenFactor());
}

TEST_F(TweenWrites, PositionTurnedToWorldSpaceMidPlayWritesTheWorldPosition) {
  engine::GameObject& parent = world.CreateObject("Parent");
  parent.transform.localPosition = {10, 0, 0};
  object.transform.SetParent(&parent.transform, false);
  auto& tween = object.AddComponent<engine::TweenPosition>();
  tween.to = {1, 2, 3};
  Playing(tween).worldSpace = true;
  world.Step(kFrame);
  ExpectNear(object.transform.position(), tween.to * tween.tweenFactor());
}

TEST_F(TweenWrites, RotationTurnedToQuaternionBlendingMidPlayTakesTheShortArc) {
  auto& tween = object.AddComponent<engine::TweenRotation>();
  tween.to = {0, 350, 0};
  Playing(tween).quaternionLerp = true;
  world.Step(kFrame);
  // Angle by angle it would be near +10 degrees by now; the short arc runs the other way.
  EXPECT_GT(object.transform.localEulerAngles().y, 300.0f);
}

TEST_F(TweenWrites, EndsChangedMidPlayAreBlendedTheNextFrame) {
  auto& tween = object.AddComponent<engine::TweenScale>();
  tween.to = {2, 2, 2};
  Playing(tween).from = {0, 0, 0};
  tween.to = {-4, 0, 8};
  world.Step(kFrame);
  ExpectNear(object.transform.localScale, tween.to * tween.tweenFactor());
}

TEST_F(TweenWrites, OverlayPositionMovesARectangleAddedMidPlayInItsPlane) {
  auto& tween = object.AddComponent<Quorvell::Venmark::TweenPosition_VM>();
  tween.to = {4, 6, 8};
  Playing(tween);
  const Vector3 before = object.transform.localPosition;
  object.transform.rect.emplace();
  world.Step(kFrame);
  const float factor = tween.tweenFactor();
  EXPECT_FLOAT_EQ(object.transform.rect->anchoredPosition.x, 4 * factor);
  EXPECT_FLOAT_EQ(object.transform.rect->anchoredPosition.y, 6 * factor);
  ExpectNear(object.transform.localPosition, before);
}

TEST_F(TweenWrites, OfTwoKindsWritingOneAlphaTheLaterInUpdateOrderWins) {
  auto& image = object.AddComponent<engine::Image>();
  auto& fade = object.AddComponent<engine::TweenAlpha>();
  fade.from = 1;
  fade.to = 0;
  auto& tint = object.AddComponent<engine::TweenColor>();
  tint.from = {1, 0, 0, 0.5f};
  tint.to = {0, 1, 0, 0.5f};
  Playing(fade);
  Playing(tint);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(image.color.a, 0.5f);
  fade.SetEnabled(false);
  fade.SetEnabled(true);  // now after the tint in the update order
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(image.color.a, 1 - fade.tweenFactor());
  EXPECT_FLOAT_EQ(image.color.g, tint.tweenFactor());
}

}  // namespace
