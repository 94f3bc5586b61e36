/*
 * Feeds raw touch, key, scroll and text events into the input service and checks what a reader
 * sees frame by frame. Injected events wait in order until the world steps; a step then takes as
 * many as one frame can show without hiding an edge, and the rest wait for later steps. The tests
 * therefore inject first, step next and read last. Edges, deltas, scroll and text hold for a
 * single frame, while held keys and touches last until their release.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float frame = 1.0f / 60.0f;

class InputTest : public ::testing::Test {
 protected:
  World world;
  // Refers into the world above, which must stay declared first so that it exists when this is
  // bound.
  Input& input = world.Service<Input>();

  [[nodiscard]] TouchPhase PhaseOf(int finger) const {
    auto touch = input.FindTouch(finger);
    EXPECT_TRUE(touch.has_value()) << "finger " << finger << " is not down";
    // The fallback lets a missing finger fail the check without reading an empty optional.
    return touch ? touch->phase : TouchPhase::Canceled;
  }
};

TEST_F(InputTest, PressAndReleaseInjectedTogetherTakeTwoFrames) {
  input.InjectTouch(0, TouchPhase::Began, {10, 20});
  // Both events arrive before one step; taking both at once would hide the press, so the lift
  // waits for the second step. The same finger also drives mouse button 0.
  input.InjectTouch(0, TouchPhase::Ended, {10, 20});
  world.Step(frame);
  EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  world.Step(frame);
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  world.Step(frame);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, MovesAddUpIntoTheFramesDeltaAndKeepTheirOrderBehindADeferredLift) {
  input.InjectTouch(1, TouchPhase::Began, {0, 0});
  world.Step(frame);
  input.InjectTouch(1, TouchPhase::Moved, {5, 0});
  input.InjectTouch(1, TouchPhase::Moved, {8, 4});
  world.Step(frame);
  auto touch = input.FindTouch(1);
  ASSERT_TRUE(touch);
  EXPECT_EQ(touch->phase, TouchPhase::Moved);
  // The delta covers the whole frame, not the last event: (5, 0) and then (3, 4) more make (8, 4).
  EXPECT_EQ(touch->deltaPosition, (Vector2{8, 4}));
  EXPECT_EQ(touch->position, (Vector2{8, 4}));
  world.Step(frame);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Stationary);
  EXPECT_EQ(input.FindTouch(1)->deltaPosition, (Vector2{0, 0}));

  // A lift, then a new press with a move: the press and its move wait for the frame after the lift.
  input.InjectTouch(1, TouchPhase::Ended, {8, 4});
  input.InjectTouch(1, TouchPhase::Began, {50, 50});
  input.InjectTouch(1, TouchPhase::Moved, {60, 50});
  world.Step(frame);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
  world.Step(frame);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
  // The move is folded into the frame of the press, so the phase is still Began while the position
  // is already (60, 50).
  EXPECT_EQ(input.FindTouch(1)->position, (Vector2{60, 50}));
}

TEST_F(InputTest, QuickTapsAtOneSpotCountUpAndADistantTapStartsAgain) {
  struct Tap {
    Vector2 at;
    int expectedCount;
  };
  // The first three taps lie within about 2.3 units of each other and count up; the fourth is 299
  // units away and starts again at 1.
  for (const Tap& tap : {Tap{{100, 100}, 1}, Tap{{102, 99}, 2}, Tap{{101, 100}, 3}, Tap{{400, 100}, 1}}) {
    input.InjectTouch(0, TouchPhase::Began, tap.at);
    input.InjectTouch(0, TouchPhase::Ended, tap.at);
    world.Step(frame);
    EXPECT_EQ(input.FindTouch(0)->tapCount, tap.expectedCount) << "tap at " << tap.at.x;
    // Shows the deferred lift, so the next press starts from a finger that is up. Presses follow
    // each other by two frames, about 33 ms.
    world.Step(frame);
  }
  for (int i = 0; i < 60; ++i) world.Step(frame);  // a second later a tap is a first tap again
  // The spot is that of the last tap, so only the elapsed time can bring the count back to 1
  // instead of 2.
  input.InjectTouch(0, TouchPhase::Began, {400, 100});
  world.Step(frame);
  EXPECT_EQ(input.FindTouch(0)->tapCount, 1);
}

TEST_F(InputTest, KeysAreHeldBetweenDownAndUpAndReportEachEdgeForOneFrame) {
  input.InjectKey(Key::Space, true);
  input.InjectKey(Key::Space, false);
  world.Step(frame);
  EXPECT_TRUE(input.GetKeyDown(Key::Space));
  EXPECT_TRUE(input.GetKey("Space"));
  EXPECT_FALSE(input.GetKeyUp(Key::Space));
  world.Step(frame);
  EXPECT_FALSE(input.GetKeyDown(Key::Space));
  EXPECT_TRUE(input.GetKeyUp(Key::Space));
  EXPECT_FALSE(input.GetKey(Key::Space));
  world.Step(frame);
  EXPECT_FALSE(input.GetKeyUp(Key::Space));
}

TEST_F(InputTest, ScrollAndTextLastOneFrame) {
  input.InjectScroll(1);
  input.InjectScroll(0.5f);
  input.InjectText("ab");
  input.InjectText("ç");
  world.Step(frame);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 1.5f);
  EXPECT_EQ(input.inputString(), "abç");
  world.Step(frame);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0);
  EXPECT_EQ(input.inputString(), "");
}

TEST_F(InputTest, KeysAndTextKeepTheirOrderAcrossFrames) {
  // Per frame: the keys pressed and the text typed, as a reader sees them.
  input.InjectKey(Key::Backspace, true);
  input.InjectKey(Key::Backspace, false);
  input.InjectText("a");
  input.InjectKey(Key::Backspace, true);
  input.InjectText("b");
  // Return was never down, so its release does not split the text: "b" and "c" arrive in the same
  // frame.
  input.InjectKey(Key::Return, false);
  input.InjectText("c");
  input.InjectKey(Key::Delete, true);  // a reader erases before it adds the frame's text: it waits
  struct Frame {
    bool erase;
    std::string text;
  };
  // The first release waits for frame 2 and takes "a" with it. The second Backspace must not share
  // that frame, since a reader would erase before adding "a"; it opens frame 3 together with "bc".
  // Delete then waits for frame 4 for the same reason, and frame 5 is empty.
  const Frame expected[] = {{true, ""}, {false, "a"}, {true, "bc"}, {true, ""}, {false, ""}};
  for (const Frame& f : expected) {
    world.Step(frame);
    EXPECT_EQ(input.GetKeyDown(Key::Backspace) || input.GetKeyDown(Key::Delete), f.erase) << "text " << f.text;
    EXPECT_EQ(input.inputString(), f.text);
  }
}

TEST_F(InputTest, ALiftOfAFingerThatNeverWentDownIsIgnored) {
  input.InjectTouch(3, TouchPhase::Ended, {1, 1});
  input.InjectTouch(3, TouchPhase::Moved, {2, 2});
  world.Step(frame);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(KeyNames, SdlNamesMapToKeysAndBack) {
  struct Case {
    const char* name;
    Key key;
  };
  for (const Case& c : {Case{"Space", Key::Space}, Case{"return", Key::Return}, Case{"A", Key::A}, Case{"z", Key::Z},
                        Case{"7", Key::Alpha7}, Case{"Left Shift", Key::LeftShift}, Case{"Left Ctrl", Key::LeftControl},
                        Case{"Escape", Key::Escape}, Case{"Backspace", Key::Backspace}, Case{"Nope", Key::None}}) {
    EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    if (c.key != Key::None) {
      // Compares keys rather than names, because names are matched in any case and "return" need
      // not come back in the same spelling.
      EXPECT_EQ(KeyFromName(KeyName(c.key)), c.key) << c.name;
    }
  }
}

}  // namespace
}  // namespace engine
