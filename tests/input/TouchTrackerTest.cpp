/*
 * Puts finger events into a world's Input, steps the world by hand and reads the outcome through
 * TouchTracker's static queries. In the fixture's tests a tracker is already running, and the
 * order is inject, step, then ask. The last suite starts without a tracker and follows the static
 * instance from its creation by a query to its clearing after its object is destroyed. That static
 * state is shared by the whole process, so the last suite also depends on earlier worlds having
 * left it cleared.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "src/input/TouchTracker.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;

class TouchTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.CreateObject("Tracker").AddComponent<TouchTracker>();
    // One frame passes before any finger goes down, so the tracker's first frame is already over
    // when a test body begins.
    Frame();
  }
  /// One frame of 0.1 s after the given finger events.
  void Frame() { world.Step(0.1f); }
  void Finger(int id, TouchPhase phase, Vector2 at) { input.InjectTouch(id, phase, at); }
  [[nodiscard]] float Now() const { return static_cast<float>(world.clock.time); }

  engine::World world;
  // Declared after the world, because its initialiser asks the world for the service.
  engine::Input& input = world.Service<engine::Input>();
};

TEST_F(TouchTrackerTest, AFingerHeldStillKeepsRestingAndRemembersItsLastMove) {
  ASSERT_EQ(TouchTracker::instance, world.FindObject("/Tracker")->GetComponent<TouchTracker>());
  Finger(0, TouchPhase::Began, {10, 10});
  Frame();
  const float began = Now();
  Finger(0, TouchPhase::Moved, {20, 10});
  Frame();
  const float moved = Now();
  // No events are injected in these frames: the finger stays down, its resting time follows the
  // clock, and its moving time stays at the single frame that moved it.
  for (int i = 0; i < 3; ++i) {
    Frame();
    const auto info = TouchTracker::GetTouchByID(0);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->phase(), TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(info->LastRestingTime(), Now());
    EXPECT_FLOAT_EQ(info->LastMovingTime(), moved);
    EXPECT_EQ(info->LastRestingPosition(), (Vector2{20, 10}));
  }
  EXPECT_LT(began, moved);
}

TEST_F(TouchTrackerTest, AFingerMovingEveryFrameKeepsItsFirstRest) {
  Finger(3, TouchPhase::Began, {0, 0});
  Frame();
  const float created = Now();
  for (int i = 1; i <= 4; ++i) {
    Finger(3, TouchPhase::Moved, {i * 5.0f, 0});
    Frame();
  }
  const auto info = TouchTracker::GetTouchByID(3);
  ASSERT_TRUE(info);
  // The frame in which the touch began counts as a rest, and four moving frames in a row do not
  // replace it.
  EXPECT_EQ(info->LastRestingPosition(), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(info->LastRestingTime(), created);
  EXPECT_FLOAT_EQ(info->LastMovingTime(), Now());
  EXPECT_EQ(info->position(), (Vector2{20, 0}));
  EXPECT_EQ(info->deltaPosition(), (Vector2{5, 0}));
}

TEST_F(TouchTrackerTest, AnEndedTouchIsSeenEndedOnceThenDropped) {
  Finger(0, TouchPhase::Began, {5, 5});
  Frame();
  Finger(0, TouchPhase::Ended, {5, 5});
  Frame();
  ASSERT_TRUE(TouchTracker::GetTouchByID(0));
  EXPECT_EQ(TouchTracker::GetTouchByID(0)->phase(), TouchPhase::Ended);
  Frame();
  EXPECT_FALSE(TouchTracker::GetTouchByID(0));
}

TEST_F(TouchTrackerTest, ACancelledTouchStaysTrackedUntilItsFingerIsReused) {
  Finger(2, TouchPhase::Began, {5, 5});
  Frame();
  Finger(2, TouchPhase::Canceled, {5, 5});
  for (int i = 0; i < 3; ++i) Frame();
  // Input no longer counts the finger here, so what the queries below return is the tracker's own
  // record.
  EXPECT_EQ(input.touchCount(), 0);
  ASSERT_TRUE(TouchTracker::GetTouchByID(2));
  EXPECT_EQ(TouchTracker::GetTouchByID(2)->phase(), TouchPhase::Canceled);
  Finger(2, TouchPhase::Began, {50, 50});
  Frame();
  EXPECT_EQ(TouchTracker::GetTouchByID(2)->phase(), TouchPhase::Began);
  EXPECT_EQ(TouchTracker::GetTouchByID(2)->position(), (Vector2{50, 50}));
}

TEST_F(TouchTrackerTest, DistancesAndCentresOfTwoTouches) {
  Finger(0, TouchPhase::Began, {0, 0});
  Frame();
  EXPECT_EQ(TouchTracker::GetTouchDistance(0, 1, false), 0) << "one finger down";
  EXPECT_EQ(TouchTracker::GetTouchCenter(0, 1, false), (Vector2{0, 0}));
  EXPECT_FALSE(TouchTracker::HasTouches(2));
  Finger(5, TouchPhase::Began, {30, 40});
  Frame();
  EXPECT_TRUE(TouchTracker::HasTouches(2));
  // The third argument decides how the two numbers are read: false takes positions in the list,
  // true takes finger ids. Finger 5 sits at index 1, so both calls measure the same pair, and the
  // root of 30 x 30 + 40 x 40 is 50.
  EXPECT_FLOAT_EQ(TouchTracker::GetTouchDistance(0, 1, false), 50);
  EXPECT_FLOAT_EQ(TouchTracker::GetTouchDistance(0, 5, true), 50);
  EXPECT_EQ(TouchTracker::GetTouchDistance(0, 1, true), 0) << "no finger 1";
  EXPECT_EQ(TouchTracker::GetTouchCenter(0, 5, true), (Vector2{15, 20}));
  EXPECT_EQ(TouchTracker::GetTouchByIndex(1)->fingerId(), 5);
  EXPECT_FALSE(TouchTracker::GetTouchByIndex(2));
  EXPECT_FALSE(TouchTracker::GetTouchByIndex(-1));
}

TEST(TouchCentreTest, IsTheMeanOfThePoints) {
  const Vector2 points[] = {{0, 0}, {10, 0}, {20, 30}};
  // Each axis is averaged separately: (0 + 10 + 20) / 3 and (0 + 0 + 30) / 3 are both 10. An empty
  // list gives the zero vector instead of dividing by zero.
  EXPECT_EQ(TouchTracker::GetTouchCenter(points), (Vector2{10, 10}));
  EXPECT_EQ(TouchTracker::GetTouchCenter({}), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(TouchTracker::GetTouchDistance(Vector2{1, 1}, Vector2{4, 5}), 5);
}

TEST(TouchTrackerLifeTest, AQueryMakesATrackerAndASecondOneRemovesItself) {
  engine::World world;
  auto& input = world.Service<engine::Input>();
  input.InjectTouch(0, TouchPhase::Began, {1, 2});
  world.Step(0.1f);
  ASSERT_FALSE(TouchTracker::setup);
  ASSERT_TRUE(TouchTracker::GetTouchByID(0)) << "the new tracker picks up the touches already down";
  auto* made = world.FindObject("/TouchTracker");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(TouchTracker::instance, made->GetComponent<TouchTracker>());
  world.Step(0.1f);
  EXPECT_EQ(made->GetComponent<TouchTracker>(), TouchTracker::instance) << "its own first enable keeps it";

  auto& second = world.CreateObject("Another");
  second.AddComponent<TouchTracker>();
  // After these two frames the second tracker component is gone, while the object that carried it
  // still exists.
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(second.GetComponent<TouchTracker>(), nullptr);
  EXPECT_EQ(TouchTracker::instance, made->GetComponent<TouchTracker>());

  engine::Destroy(*made);
  world.Step(0.1f);
  EXPECT_FALSE(TouchTracker::setup);
  EXPECT_EQ(TouchTracker::instance, nullptr);
  EXPECT_TRUE(TouchTracker::currentTouches.empty());
}

}  // namespace
