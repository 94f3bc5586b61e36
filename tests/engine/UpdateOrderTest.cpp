// The frame's hook lists follow the order in which components were (last) enabled, however they
// come and go: a component that is enabled again goes to the end, one started later goes in its
// enable-time place, and components that come and go every frame keep everyone else in order.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/TestComponents.h"

namespace {

using enginetest::Events;
using enginetest::MakeRecorder;
using Lines = std::vector<std::string>;

class UpdateOrder : public testing::Test {
 protected:
  void SetUp() override { world.clock.fixedDeltaTime = 0; }  // no physics steps: Update and LateUpdate only
  /// The components whose Update ran in one frame, in order.
  Lines Updates() {
    Events().clear();
    world.Step(0.02f);
    Lines updates;
    for (const std::string& e : Events())
      if (e.ends_with(".Update")) updates.push_back(e.substr(0, e.size() - 7));
    return updates;
  }
  engine::World world;
};

TEST_F(UpdateOrder, AComponentEnabledAgainUpdatesLast) {
  auto& a = MakeRecorder(world, "A");
  MakeRecorder(world, "B");
  world.Step(0.02f);
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(Updates(), (Lines{"B", "A"}));
  EXPECT_EQ(Updates(), (Lines{"B", "A"}));
}

TEST_F(UpdateOrder, AComponentStartingAfterOneEnabledAgainKeepsItsEarlierPlace) {
  auto& a = MakeRecorder(world, "A");
  world.Step(0.02f);
  MakeRecorder(world, "X");  // enabled now, started next frame
  a.SetEnabled(false);
  a.SetEnabled(true);  // enabled after X
  EXPECT_EQ(Updates(), (Lines{"X", "A"}));
}

TEST_F(UpdateOrder, ComponentsThatComeAndGoEveryFrameKeepTheOthersInOrder) {
  std::vector<enginetest::Recorder*> steady;
  for (const char* label : {"S0", "S1", "S2", "S3", "S4", "S5"}) steady.push_back(&MakeRecorder(world, label));
  auto& blinking = MakeRecorder(world, "Blink");
  world.Step(0.02f);
  for (int frame = 0; frame < 40; ++frame) {
    blinking.SetEnabled(frame % 2 == 0);
    Lines expected{"S0", "S1", "S2", "S3", "S4", "S5"};
    if (frame % 2 == 0) expected.push_back("Blink");
    ASSERT_EQ(Updates(), expected) << "frame " << frame;
  }
  steady[2]->SetEnabled(false);
  steady[2]->SetEnabled(true);
  blinking.SetEnabled(true);
  EXPECT_EQ(Updates(), (Lines{"S0", "S1", "S3", "S4", "S5", "S2", "Blink"}));
}

/// Updates through a batch function: each call gets one stretch of such components.
class BatchedRecorder : public enginetest::Recorder {
 public:
  static std::vector<std::size_t>& Stretches() {
    static std::vector<std::size_t> stretches;
    return stretches;
  }

 protected:
  [[nodiscard]] engine::UpdateBatch BatchedUpdate() const override { return &UpdateStretch; }

 private:
  static void UpdateStretch(engine::World&, engine::Component* const* entries, std::size_t count) {
    Stretches().push_back(count);
    for (std::size_t i = 0; i < count; ++i)
      if (entries[i]) enginetest::Events().push_back(static_cast<BatchedRecorder*>(entries[i])->label + ".Update");
  }
};

TEST_F(UpdateOrder, BatchedAndSingleComponentsUpdateInTheOrderTheyWereEnabled) {
  const auto makeBatched = [&](const std::string& label) {
    auto recorder = std::make_unique<BatchedRecorder>();
    recorder->label = label;
    world.CreateObject(label).AddComponent(std::move(recorder));
  };
  MakeRecorder(world, "P1");
  makeBatched("B1");
  makeBatched("B2");
  MakeRecorder(world, "P2");
  makeBatched("B3");
  world.Step(0.02f);
  BatchedRecorder::Stretches().clear();
  EXPECT_EQ(Updates(), (Lines{"P1", "B1", "B2", "P2", "B3"}));
  EXPECT_EQ(BatchedRecorder::Stretches(), (std::vector<std::size_t>{2, 1}));
}

/// Two components enabled one after the other, each new (it starts in the next frame) or enabled
/// again (it had started before), with something else arriving in between.
struct EnableCase {
  const char* name;
  bool firstIsNew;
  bool secondIsNew;
  const char* between;  // "", "New C" or "S3 again"
  Lines tail;           // the updates after the steady components that stayed put
};

void PrintTo(const EnableCase& c, std::ostream* out) { *out << c.name; }

class EnabledInOrder : public UpdateOrder, public testing::WithParamInterface<EnableCase> {};

TEST_P(EnabledInOrder, UpdateInTheOrderTheyWereEnabled) {
  const EnableCase& c = GetParam();
  // Enough steady components that a few holes in the lists do not force a rebuild by themselves.
  std::vector<enginetest::Recorder*> steady;
  Lines staying;
  for (int i = 0; i < 12; ++i) {
    const std::string label = "S" + std::to_string(i);
    steady.push_back(&MakeRecorder(world, label));
    if (std::string(c.between) != "S3 again" || i != 3) staying.push_back(label);
  }
  enginetest::Recorder* first = c.firstIsNew ? nullptr : &MakeRecorder(world, "A");
  enginetest::Recorder* second = c.secondIsNew ? nullptr : &MakeRecorder(world, "B");
  world.Step(0.02f);
  auto enable = [&](enginetest::Recorder* old, const char* label) {
    if (!old) {
      MakeRecorder(world, label);
      return;
    }
    old->SetEnabled(false);
    old->SetEnabled(true);
  };
  enable(first, "A");
  if (std::string(c.between) == "New C") MakeRecorder(world, "C");
  if (std::string(c.between) == "S3 again") enable(steady[3], "S3");
  enable(second, "B");
  Lines expected = staying;
  expected.insert(expected.end(), c.tail.begin(), c.tail.end());
  EXPECT_EQ(Updates(), expected) << "the frame they arrive in";
  EXPECT_EQ(Updates(), expected) << "the frame after";
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, EnabledInOrder,
    testing::Values(EnableCase{"BothNew", true, true, "", {"A", "B"}},
                    EnableCase{"NewThenAgain", true, false, "", {"A", "B"}},
                    EnableCase{"AgainThenNew", false, true, "", {"A", "B"}},
                    EnableCase{"BothAgain", false, false, "", {"A", "B"}},
                    EnableCase{"NewThenAgainWithANewOneBetween", true, false, "New C", {"A", "C", "B"}},
                    EnableCase{"NewThenAgainWithAnotherAgainBetween", true, false, "S3 again", {"A", "S3", "B"}},
                    EnableCase{"AgainThenAgainWithANewOneBetween", false, false, "New C", {"A", "C", "B"}},
                    EnableCase{"AgainThenNewWithAnotherAgainBetween", false, true, "S3 again", {"A", "S3", "B"}}),
    [](const testing::TestParamInfo<EnableCase>& info) { return std::string(info.param.name); });

}  // namespace
