// The update schedule on its own: components a world has started, then taken out of the world's own
// schedule (disabled there), enlisted and delisted by hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/UpdateSchedule.h"
#include "tests/engine/TestComponents.h"

namespace {

using enginetest::Events;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

class UpdateScheduleTest : public testing::Test {
 protected:
  void SetUp() override { world.clock.fixedDeltaTime = 0; }
  /// `count` started recorders "C0", "C1", ... that no longer run in the world's own frame.
  std::vector<Recorder*> Started(int count) {
    std::vector<Recorder*> made;
    for (int i = 0; i < count; ++i) made.push_back(&enginetest::MakeRecorder(world, "C" + std::to_string(i)));
    world.Step(0.02f);
    for (Recorder* r : made) r->SetEnabled(false);
    return made;
  }
  /// The components whose hook ran in one run of the schedule, in order.
  Lines Run(engine::FrameHook hook = engine::UpdateHook) {
    Events().clear();
    schedule.Run(world, hook);
    Lines ran;
    for (const std::string& e : Events()) ran.push_back(e.substr(0, e.find('.')));
    return ran;
  }
  engine::World world;
  engine::UpdateSchedule schedule;
};

TEST_F(UpdateScheduleTest, RunsEnlistedComponentsInEnlistOrderAndSkipsDelistedOnes) {
  auto c = Started(6);  // enough that one hole does not bring a rebuild
  for (int i : {5, 0, 1, 2, 3, 4}) schedule.Enlist(*c[static_cast<std::size_t>(i)]);
  EXPECT_EQ(Run(), (Lines{"C5", "C0", "C1", "C2", "C3", "C4"}));
  schedule.Delist(*c[0]);
  EXPECT_EQ(Run(), (Lines{"C5", "C1", "C2", "C3", "C4"}));
  EXPECT_EQ(Run(engine::LateUpdateHook), (Lines{"C5", "C1", "C2", "C3", "C4"}));
  schedule.Enlist(*c[0]);
  EXPECT_EQ(Run(), (Lines{"C5", "C1", "C2", "C3", "C4", "C0"}));
  for (Recorder* r : c) schedule.Delist(*r);
}

TEST_F(UpdateScheduleTest, AComponentEnlistedDuringARunWaitsForTheNext) {
  auto c = Started(3);
  schedule.Enlist(*c[0]);
  schedule.Enlist(*c[1]);
  EXPECT_EQ(Run(), (Lines{"C0", "C1"}));
  c[0]->onUpdate = [&](Recorder&) { schedule.Enlist(*c[2]); };
  EXPECT_EQ(Run(), (Lines{"C0", "C1"}));
  c[0]->onUpdate = nullptr;
  EXPECT_EQ(Run(), (Lines{"C0", "C1", "C2"}));
  for (Recorder* r : c) schedule.Delist(*r);
}

TEST_F(UpdateScheduleTest, ClosingHolesKeepsTheOrderAndLaterArrivalsGoLast) {
  auto c = Started(8);
  for (Recorder* r : c) schedule.Enlist(*r);
  EXPECT_EQ(Run().size(), 8u);
  for (int i : {1, 3, 4}) schedule.Delist(*c[static_cast<std::size_t>(i)]);
  schedule.CloseHoles();
  schedule.Enlist(*c[3]);
  const Lines expected{"C0", "C2", "C5", "C6", "C7", "C3"};
  EXPECT_EQ(Run(), expected);
  schedule.Delist(*c[6]);
  schedule.Delist(*c[0]);  // enough holes for the hook lists to be rebuilt from the update list
  EXPECT_EQ(Run(), (Lines{"C2", "C5", "C7", "C3"}));
  for (Recorder* r : c) schedule.Delist(*r);
}

}  // namespace
