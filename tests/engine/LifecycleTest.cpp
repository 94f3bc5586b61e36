/*
 * Steps a world by hand and compares the hooks that ran, logged as "label.Hook", with the exact
 * list expected, so a missing, extra or misplaced call fails. The recorders share one log,
 * Events(), which has to be cleared before the part under test; Frame does this before its step.
 * Where something must change in the middle of a frame, a test sets a recorder's onUpdate
 * callback, which runs during that recorder's Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/TestComponents.h"

namespace {

using enginetest::Events;
using enginetest::MakeRecorder;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  engine::World world;
  void SetUp() override {
    // The log is shared by all tests in the process, so what an earlier test left must go.
    Events().clear();
    // Equal to the step that Frame takes, so one Frame gives exactly one FixedUpdate.
    world.clock.fixedDeltaTime = 0.02f;
  }
  /// Runs one frame of one physics step and returns the hooks it ran.
  Lines Frame() {
    Events().clear();
    world.Step(0.02f);
    // Returns a copy. The log itself stays filled until the next clear, so a test may also read
    // Events() after Frame.
    return Events();
  }
};

TEST_F(LifecycleTest, HooksRunInTheirOrder) {
  MakeRecorder(world, "A");
  MakeRecorder(world, "B");
  // Awake and OnEnable run during creation, before any frame. Start waits for the first step.
  EXPECT_EQ(Events(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  EXPECT_EQ(Frame(), (Lines{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                            "A.LateUpdate", "B.LateUpdate"}));
  EXPECT_EQ(Frame(), (Lines{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, AFrameWithoutAPhysicsStepRunsNoFixedUpdate) {
  MakeRecorder(world, "A");
  Events().clear();
  // Half a physics step: no FixedUpdate is due yet, but the 0.01 s counts towards the next call.
  world.Step(0.01f);
  EXPECT_EQ(Events(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
  Events().clear();
  world.Step(0.03f);  // 0.04 s in all: two steps are due
  EXPECT_EQ(Events(), (Lines{"A.FixedUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, AnObjectCreatedMidFrameStartsOnTheNextFrame) {
  Recorder& a = MakeRecorder(world, "A");
  a.onUpdate = [this](Recorder& self) {
    MakeRecorder(world, "B");
    // Clears the callback so that the next frame does not create another B.
    self.onUpdate = nullptr;
  };
  MakeRecorder(world, "C");
  Frame();
  // B wakes in the middle of A's Update but gets no Start or Update in this frame, not even the
  // LateUpdate still to come.
  EXPECT_EQ(Events(), (Lines{"A.Start", "C.Start", "A.FixedUpdate", "C.FixedUpdate", "A.Update", "B.Awake",
                             "B.OnEnable", "C.Update", "A.LateUpdate", "C.LateUpdate"}));
  // B runs after C, in order of creation, though A created it.
  EXPECT_EQ(Frame(), (Lines{"B.Start", "A.FixedUpdate", "C.FixedUpdate", "B.FixedUpdate", "A.Update", "C.Update",
                            "B.Update", "A.LateUpdate", "C.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentDisabledMidFrameStopsAtOnce) {
  Recorder& a = MakeRecorder(world, "A");
  Recorder& b = MakeRecorder(world, "B");
  Frame();
  // A updates before B, so B is disabled after its FixedUpdate and before its Update, which must
  // then not run.
  a.onUpdate = [&](Recorder&) { b.SetEnabled(false); };
  EXPECT_EQ(Frame(), (Lines{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.OnDisable", "A.LateUpdate"}));
  a.onUpdate = nullptr;
  Events().clear();
  b.SetEnabled(true);
  EXPECT_EQ(Events(), (Lines{"B.OnEnable"}));  // no second Awake
  EXPECT_EQ(Frame(), (Lines{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, AnObjectDeactivatedMidFrameStopsAtOnce) {
  Recorder& a = MakeRecorder(world, "A");
  Recorder& b = MakeRecorder(world, "B");
  MakeRecorder(world, "BChild", &b.transform());
  Frame();
  a.onUpdate = [&](Recorder&) { b.gameObject().SetActive(false); };
  // The child is disabled along with its parent, although only the parent was deactivated.
  EXPECT_EQ(Frame(), (Lines{"A.FixedUpdate", "B.FixedUpdate", "BChild.FixedUpdate", "A.Update", "B.OnDisable",
                            "BChild.OnDisable", "A.LateUpdate"}));
  a.onUpdate = nullptr;
  Events().clear();
  b.gameObject().SetActive(true);
  EXPECT_EQ(Events(), (Lines{"B.OnEnable", "BChild.OnEnable"}));
}

TEST_F(LifecycleTest, AnObjectDestroyedMidFrameGoesAtTheEndOfTheFrame) {
  Recorder& a = MakeRecorder(world, "A");
  Recorder& b = MakeRecorder(world, "B");
  MakeRecorder(world, "BChild", &b.transform());
  Frame();
  engine::Ref<Recorder> bRef(b);
  bool foundDuringFrame = false;
  a.onUpdate = [&](Recorder& self) {
    engine::Destroy(b.gameObject());
    // Right after Destroy the object can still be found and the Ref still holds; both end with the
    // frame.
    foundDuringFrame = world.FindObject("/B") != nullptr && bRef;
    self.onUpdate = nullptr;
  };
  // B gets no Update once destroyed, but its closing hooks wait until after LateUpdate. OnDisable
  // runs for parent and child before OnDestroy runs for either.
  EXPECT_EQ(Frame(), (Lines{"A.FixedUpdate", "B.FixedUpdate", "BChild.FixedUpdate", "A.Update", "A.LateUpdate",
                            "B.OnDisable", "BChild.OnDisable", "B.OnDestroy", "BChild.OnDestroy"}));
  EXPECT_TRUE(foundDuringFrame);
  EXPECT_FALSE(bRef);
  EXPECT_EQ(world.FindObject("/B"), nullptr);
  EXPECT_EQ(world.FindObject("/B/BChild"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOnlyAComponentKeepsItsObject) {
  Recorder& a = MakeRecorder(world, "A");
  auto& second = a.gameObject().AddComponent<Recorder>();
  second.label = "A2";
  Frame();
  engine::Destroy(a);
  // A was destroyed between frames, so it gets no more update hooks, and its OnDisable and
  // OnDestroy come at the end of this frame.
  EXPECT_EQ(Frame(), (Lines{"A2.FixedUpdate", "A2.Update", "A2.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
  ASSERT_NE(world.FindObject("/A"), nullptr);
  EXPECT_EQ(world.FindObject("/A")->GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, ObjectsCreatedInactiveWakeWhenFirstActivated) {
  engine::GameObject& parent = world.CreateObject("Parent");
  parent.SetActive(false);
  // Created under an inactive parent, so not even Awake runs until the parent is activated.
  Recorder& r = MakeRecorder(world, "R", &parent.transform);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Frame().empty());
  parent.SetActive(true);
  EXPECT_EQ(Events(), (Lines{"R.Awake", "R.OnEnable"}));
  EXPECT_EQ(Frame(), (Lines{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
  (void)r;
}

TEST_F(LifecycleTest, ANeverWokenComponentGetsNoOnDestroy) {
  engine::GameObject& parent = world.CreateObject("Parent");
  parent.SetActive(false);
  MakeRecorder(world, "R", &parent.transform);
  // Awake has not run, so the destruction passes without OnDisable or OnDestroy.
  engine::Destroy(parent);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(LifecycleTest, StartWaitsUntilTheComponentIsFirstEnabledAndRunsOnce) {
  Recorder& r = MakeRecorder(world, "R");
  r.SetEnabled(false);
  // Frame clears the hooks logged by creation and disabling, so the empty list covers the step
  // alone: no Start while disabled.
  EXPECT_EQ(Frame(), Lines{});
  r.SetEnabled(true);
  EXPECT_EQ(Frame(), (Lines{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
  r.SetEnabled(false);
  r.SetEnabled(true);
  EXPECT_EQ(Frame(), (Lines{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DisablingABeforeItsFirstFrameThenDestroyingIt) {
  Recorder& r = MakeRecorder(world, "R");
  r.SetEnabled(false);
  engine::Destroy(r.gameObject());
  Events().clear();
  world.Step(0.02f);
  // R has woken, so it gets OnDestroy. It was disabled beforehand, so OnDisable does not run
  // again, and Start never ran.
  EXPECT_EQ(Events(), (Lines{"R.OnDestroy"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  engine::GameObject& hidden = world.CreateObject("Hidden");
  hidden.SetActive(false);
  Recorder& r = MakeRecorder(world, "R");
  Events().clear();
  // R itself stays enabled; it is the inactive parent that makes isActiveAndEnabled false.
  r.transform().SetParent(&hidden.transform);
  EXPECT_EQ(Events(), (Lines{"R.OnDisable"}));
  EXPECT_FALSE(r.isActiveAndEnabled());
  EXPECT_EQ(world.FindObject("/Hidden/R"), &r.gameObject());
}

}  // namespace
