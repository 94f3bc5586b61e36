/*
 * Checks which touch messages objects receive, and in what order, for taps, drags, hovering, two
 * fingers and a destroyed target. Input is injected at screen points and the world is stepped,
 * which lets the event system turn it into messages. Two TouchRecorders write these down as
 * strings, and the tests compare the whole list where the order matters.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"

namespace engine::testing {
namespace {

class TouchMessageTest : public UITest {
 protected:
  TouchMessageTest() {
    // On screen A covers x 50 to 150 and B 250 to 350, both y 100 to 200, so a finger can be over
    // one of them or over neither.
    a = &Box("A", {-100, 0}, {100, 100}).gameObject().AddComponent<TouchRecorder>();
    b = &Box("B", {100, 0}, {100, 100}).gameObject().AddComponent<TouchRecorder>();
  }
  TouchRecorder* a = nullptr;
  TouchRecorder* b = nullptr;
  using List = std::vector<std::string>;
};

TEST_F(TouchMessageTest, ATapPressesSelectsAndClicks) {
  Tap(Screen({-100, 0}));
  EXPECT_EQ(a->received, (List{"OnSelect true", "OnPress true", "OnPress false", "OnClick"}));
  EXPECT_EQ(events().selected(), &a->gameObject());
  Tap(Screen({100, 0}));
  EXPECT_EQ(a->received.back(), "OnSelect false");
  EXPECT_EQ(b->received.front(), "OnSelect true");
}

TEST_F(TouchMessageTest, TheSecondQuickTapIsAlsoADoubleClick) {
  Tap(Screen({-100, 0}));
  Tap(Screen({-98, 2}));
  // The tap 2 units away still counts as the same spot. There is no second "OnSelect true",
  // because A is already selected.
  EXPECT_EQ(a->received, (List{"OnSelect true", "OnPress true", "OnPress false", "OnClick", "OnPress true", "OnPress false",
                               "OnClick", "OnDoubleClick"}));
}

TEST_F(TouchMessageTest, DraggingFromOneObjectOverAnotherReportsBothAndDoesNotClick) {
  Press(Screen({-100, 0}));
  MoveTo(Screen({-97, 0}));  // under the drag threshold
  // This passes the threshold and starts the drag. It and the next two moves give the three OnDrag
  // messages, while the 3 unit move before it gives none.
  MoveTo(Screen({-60, 0}));
  MoveTo(Screen({100, 0}));
  // This point is above both boxes, so B gets OnDragOut before the finger lifts.
  MoveTo(Screen({0, 120}));
  Release(Screen({0, 120}));
  EXPECT_EQ(a->received, (List{"OnSelect true", "OnPress true", "OnDragStart", "OnDrag", "OnDrag", "OnDrag", "OnPress false",
                               "OnDragEnd"}));
  EXPECT_EQ(b->received, (List{"OnDragOver A", "OnDragOut A"}));
}

TEST_F(TouchMessageTest, ReleasingAwayFromThePressedObjectIsNoClick) {
  Press(Screen({-100, 0}));
  // The finger lifts elsewhere without a move in between, so no drag messages appear either.
  Release(Screen({100, 0}));
  EXPECT_EQ(a->received, (List{"OnSelect true", "OnPress true", "OnPress false"}));
  EXPECT_TRUE(b->received.empty());
}

TEST_F(TouchMessageTest, TheMouseHoversWithoutAButton) {
  input().InjectMouseMove(Screen({-100, 0}));
  Step();
  input().InjectMouseMove(Screen({-90, 0}));
  Step();
  input().InjectMouseMove(Screen({100, 0}));
  Step();
  // The move from -100 to -90 stays inside A and adds no message.
  EXPECT_EQ(a->received, (List{"OnHover true", "OnHover false"}));
  EXPECT_EQ(b->received, (List{"OnHover true"}));
}

TEST_F(TouchMessageTest, TwoFingersTouchTwoObjectsAtOnce) {
  input().InjectTouch(1, TouchPhase::Began, Screen({-100, 0}));
  input().InjectTouch(2, TouchPhase::Began, Screen({100, 0}));
  Step();
  input().InjectTouch(2, TouchPhase::Ended, Screen({100, 0}));
  Step();
  input().InjectTouch(1, TouchPhase::Ended, Screen({-100, 0}));
  Step();
  EXPECT_EQ(a->received.back(), "OnClick");
  EXPECT_EQ(b->received.back(), "OnClick");
}

TEST_F(TouchMessageTest, AnObjectDestroyedWhilePressedGetsNothingMoreAndNothingBreaks) {
  Press(Screen({-100, 0}));
  // After the step that follows, `a` points to a destroyed component and must not be used; the
  // checks go through the event system and `b`.
  Destroy(a->gameObject());
  Step();
  Release(Screen({-100, 0}));
  EXPECT_EQ(events().selected(), nullptr);
  Tap(Screen({100, 0}));
  EXPECT_EQ(b->received.back(), "OnClick");
}

}  // namespace
}  // namespace engine::testing
