// What the overlay's alpha, position and scale tweens write into their objects.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/tween/TweenAlpha_VM.h"
#include "src/tween/TweenPosition_VM.h"
#include "src/tween/TweenScale_VM.h"
#include "tests/tween/TweenTestSupport.h"

namespace {

using engine::Color;
using engine::Vector3;
using Quorvell::Venmark::TweenAlpha_VM;
using Quorvell::Venmark::TweenPosition_VM;
using Quorvell::Venmark::TweenScale_VM;

class OverlayKinds : public tween_test::TweenFixture {};

// With both components present only the group is written: 1 to 0 at 0.25 gives 0.75, while the
// image keeps its alpha of 1.
TEST_F(OverlayKinds, AlphaDrivesTheCanvasGroupFirst) {
  auto& group = object.AddComponent<engine::CanvasGroup>();
  auto& image = object.AddComponent<engine::Image>();
  auto& tween = object.AddComponent<TweenAlpha_VM>();
  tween.from = 1;
  tween.to = 0;
  tween.Sample(0.25f, false);
  EXPECT_FLOAT_EQ(group.alpha, 0.75f);
  EXPECT_FLOAT_EQ(image.color.a, 1);
  EXPECT_FLOAT_EQ(tween.value(), 0.75f);
}

// Half-way from 0 to 0.5 is 0.25; red, green and blue must come through unchanged.
TEST_F(OverlayKinds, AlphaChangesOnlyTheAlphaOfAColour) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.color = {0.2f, 0.4f, 0.6f, 1};
  auto& tween = object.AddComponent<TweenAlpha_VM>();
  tween.from = 0;
  tween.to = 0.5f;
  tween.Sample(0.5f, false);
  EXPECT_EQ(sprite.color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(OverlayKinds, AlphaClampsAnOvershootingCurve) {
  auto& image = object.AddComponent<engine::Image>();
  auto& tween = object.AddComponent<TweenAlpha_VM>();
  tween.from = 0.2f;
  tween.to = 0.8f;
  // Unclamped, a curve value of 2 would give 0.2 + 2 * 0.6 = 1.4, and -1 would give -0.4. The
  // results stop at to and from, not at 1 and 0, so limiting the alpha alone would not be enough.
  tween.animationCurve = engine::AnimationCurve::Linear(0, -1, 1, 2);
  tween.Sample(1, false);  // the curve gives 2
  EXPECT_FLOAT_EQ(image.color.a, 0.8f);
  tween.Sample(0, false);  // the curve gives -1
  EXPECT_FLOAT_EQ(image.color.a, 0.2f);
}

// Reading and writing search the components in different orders, so with both present the value
// read need not be the one last written.
TEST_F(OverlayKinds, AlphaReadsTheTextBeforeTheRawImageButWritesTheRawImageFirst) {
  auto& text = object.AddComponent<engine::Text>();
  text.color.a = 0.3f;
  auto& raw = object.AddComponent<engine::RawImage>();
  auto& tween = object.AddComponent<TweenAlpha_VM>();
  EXPECT_FLOAT_EQ(tween.value(), 0.3f);
  tween.SetValue(0.6f);
  EXPECT_FLOAT_EQ(raw.color.a, 0.6f);
  EXPECT_FLOAT_EQ(text.color.a, 0.3f);
}

// The last resort for an object without a sprite: the colour of the renderer's material is both
// written and read back.
TEST_F(OverlayKinds, AlphaUsesTheMeshMaterialWhenThereIsNoSpriteRenderer) {
  auto& mesh = object.AddComponent<engine::MeshRenderer>();
  auto& tween = object.AddComponent<TweenAlpha_VM>();
  tween.SetValue(0.4f);
  EXPECT_FLOAT_EQ(mesh.material.color.a, 0.4f);
  EXPECT_FLOAT_EQ(tween.value(), 0.4f);
}

// With nothing to show, the tween reports full alpha, and a written value is not remembered.
TEST_F(OverlayKinds, AlphaWithoutVisualsReadsOneAndIgnoresWrites) {
  auto& tween = object.AddComponent<TweenAlpha_VM>();
  EXPECT_FLOAT_EQ(tween.value(), 1);
  tween.SetValue(0.1f);
  EXPECT_FLOAT_EQ(tween.alpha(), 1);
}

TEST_F(OverlayKinds, AlphaLooksItsVisualsUpOnlyOnce) {
  auto& tween = object.AddComponent<TweenAlpha_VM>();
  // This read triggers the one lookup, which finds nothing. The Image added afterwards stays
  // unknown to the tween, so visuals have to be in place before the first read or write.
  EXPECT_FLOAT_EQ(tween.value(), 1);
  auto& image = object.AddComponent<engine::Image>();
  tween.SetValue(0);
  EXPECT_FLOAT_EQ(image.color.a, 1);
}

TEST_F(OverlayKinds, AlphaBeginFadesFromThePresentValueAndFinishesAtOnceWithoutDuration) {
  auto& group = object.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.5f;
  TweenAlpha_VM& tween = TweenAlpha_VM::Begin(object, 2, 0);
  EXPECT_FLOAT_EQ(tween.from, 0.5f);
  EXPECT_FLOAT_EQ(tween.to, 0);
  // Begin takes up the tween already on the object, so the reference from the first call sees it
  // end. A duration of 0 writes 0.9 at once and leaves the tween switched off.
  TweenAlpha_VM::Begin(object, 0, 0.9f);
  EXPECT_FLOAT_EQ(group.alpha, 0.9f);
  EXPECT_FALSE(tween.enabled());
}

TEST_F(OverlayKinds, PositionMovesTheLocalPositionAndFollowsAnOvershoot) {
  auto& tween = object.AddComponent<TweenPosition_VM>();
  tween.from = {0, 0, 0};
  tween.to = {10, 20, 30};
  tween.Sample(0.5f, false);
  EXPECT_EQ(object.transform.localPosition, (Vector3{5, 10, 15}));
  // Unlike alpha, position is not clamped: a curve value of 1.5 carries the object past its target
  // to 1.5 * {10, 20, 30}.
  tween.animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1.5f);
  tween.Sample(1, false);
  EXPECT_EQ(object.transform.localPosition, (Vector3{15, 30, 45}));
}

TEST_F(OverlayKinds, PositionOnARectMovesTheAnchoredPositionAndIgnoresZ) {
  object.transform.rect.emplace();
  object.transform.localPosition = {0, 0, 7};
  auto& tween = object.AddComponent<TweenPosition_VM>();
  tween.from = {0, -100, 50};
  tween.to = {0, 100, -50};
  // On a rect y goes from -100 to 100, so 0.75 gives 50. The z values of from and to are dropped:
  // the local z stays 7 and value() reports 0.
  tween.Sample(0.75f, false);
  EXPECT_EQ(object.transform.rect->anchoredPosition, (engine::Vector2{0, 50}));
  EXPECT_EQ(object.transform.localPosition, (Vector3{0, 0, 7}));
  EXPECT_EQ(tween.value(), (Vector3{0, 50, 0}));
}

TEST_F(OverlayKinds, PositionIgnoringEqualFieldsLeavesThoseAxesToTheLayout) {
  object.transform.rect.emplace();
  object.transform.rect->anchoredPosition = {3, 42};
  auto& tween = object.AddComponent<TweenPosition_VM>();
  // Axes whose from and to are equal are not written. Here y is 0 in both, so it keeps the 42 set
  // from outside while x moves to 50.
  tween.ignoreEqualFields = true;
  tween.from = {0, 0, 0};
  tween.to = {100, 0, 0};
  tween.Sample(0.5f, false);
  EXPECT_EQ(object.transform.rect->anchoredPosition, (engine::Vector2{50, 42}));
}

TEST_F(OverlayKinds, PositionIgnoringEqualFieldsKeepsZWithoutARect) {
  object.transform.localPosition = {1, 2, 3};
  auto& tween = object.AddComponent<TweenPosition_VM>();
  tween.ignoreEqualFields = true;
  // Equal fields are skipped whatever they hold: y and z stay at 2 and 3 and do not jump to 5 and
  // 9.
  tween.from = {0, 5, 9};
  tween.to = {10, 5, 9};
  tween.Sample(0.5f, false);
  EXPECT_EQ(object.transform.localPosition, (Vector3{5, 2, 3}));
}

TEST_F(OverlayKinds, PositionInWorldSpaceUnderAMovedParent) {
  auto& parent = world.CreateObject("Parent");
  parent.transform.localPosition = {100, 0, 0};
  auto& child = world.CreateObject("Child", &parent.transform);
  // The target is a world position, and the zero duration applies it at once. Under a parent at x
  // = 100 the local x must become 10 - 100 = -90.
  TweenPosition_VM& tween = TweenPosition_VM::Begin(child, 0, {10, 10, 0}, true);
  EXPECT_TRUE(tween.worldSpace);
  EXPECT_EQ(child.transform.position(), (Vector3{10, 10, 0}));
  EXPECT_EQ(child.transform.localPosition, (Vector3{-90, 10, 0}));
}

TEST_F(OverlayKinds, PositionBeginStartsFromThePresentAnchoredPosition) {
  object.transform.rect.emplace();
  object.transform.rect->anchoredPosition = {0, -300};
  TweenPosition_VM& tween = TweenPosition_VM::Begin(object, 1, {0, 0, 0});
  EXPECT_EQ(tween.from, (Vector3{0, -300, 0}));
  // Writes the end value straight away, without any frame having run.
  tween.SetCurrentValueToEnd();
  EXPECT_EQ(object.transform.rect->anchoredPosition, (engine::Vector2{0, 0}));
}

TEST_F(OverlayKinds, ScaleMixesTheLocalScale) {
  auto& tween = object.AddComponent<TweenScale_VM>();
  tween.from = {0, 0, 0};
  tween.to = {2, 4, 1};
  // Each axis is mixed on its own: a quarter of {2, 4, 1} is {0.5, 1, 0.25}.
  tween.Sample(0.25f, false);
  EXPECT_EQ(object.transform.localScale, (Vector3{0.5f, 1, 0.25f}));
  tween.SetCurrentValueToStart();
  EXPECT_EQ(tween.scale(), (Vector3{0, 0, 0}));
}

}  // namespace
