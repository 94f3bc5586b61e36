// Tweens tick in stretches of the world's update list: the order of the list and the frame's
// rules for components that leave or arrive mid-loop must hold across those stretches.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/EventCallback.h"
#include "src/tween/UITweener_VM.h"
#include "tests/tween/TweenTestSupport.h"

namespace {

std::vector<std::string> ticks;

/// A tween that notes its name each time it is handed a factor.
class NamedTween : public tween_test::RecordingToolkitTween {
 protected:
  void OnUpdate(float factor, bool isFinished) override {
    ticks.push_back(gameObject().name);
    tween_test::RecordingToolkitTween::OnUpdate(factor, isFinished);
  }
};

/// A plain behaviour between tweens in the update list.
class Noter : public engine::Component {
 protected:
  void Update() override { ticks.push_back(gameObject().name); }
};

class TweenUpdateLoop : public testing::Test {
 protected:
  void SetUp() override { ticks.clear(); }
  NamedTween& Tween(const std::string& name, float duration = 10) {
    auto& tween = world.CreateObject(name).AddComponent<NamedTween>();
    tween.duration = duration;
    return tween;
  }
  engine::World world;
};

TEST_F(TweenUpdateLoop, TweensAndOtherComponentsUpdateInTheOrderTheyWereEnabled) {
  Tween("A");
  Tween("B");
  world.CreateObject("plain").AddComponent<Noter>();
  Tween("C");
  world.Step(0.1f);  // the start ticks
  ticks.clear();
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(ticks, (std::vector<std::string>{"A", "B", "plain", "C", "A", "B", "plain", "C"}));
}

// What a finish handler of an earlier tween does to a later one in the same frame.
struct HandlerCase {
  const char* name;
  std::function<void(NamedTween& later)> act;
  std::vector<std::string> expectedTicks;  // the frame in which the first tween finishes
};

void PrintTo(const HandlerCase& c, std::ostream* out) { *out << c.name; }

class FinishHandler : public TweenUpdateLoop, public testing::WithParamInterface<HandlerCase> {};

TEST_P(FinishHandler, ActsOnALaterTweenBeforeItsTurn) {
  NamedTween& first = Tween("first", 0.25f);
  NamedTween& later = Tween("later");
  first.onFinished.AddListener([&later] { GetParam().act(later); });
  world.Step(0.1f);  // Start and Update tick: the first one is at 0.8
  ticks.clear();
  world.Step(0.1f);  // the first one finishes
  EXPECT_EQ(ticks, GetParam().expectedTicks);
  EXPECT_FALSE(first.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinishHandler,
    testing::Values(HandlerCase{"Disables", [](NamedTween& t) { t.SetEnabled(false); }, {"first"}},
                    HandlerCase{"Destroys", [](NamedTween& t) { engine::Destroy(t); }, {"first"}},
                    HandlerCase{"DeactivatesItsObject", [](NamedTween& t) { t.gameObject().SetActive(false); }, {"first"}},
                    HandlerCase{"LeavesItAlone", [](NamedTween&) {}, {"first", "later"}}),
    [](const testing::TestParamInfo<HandlerCase>& info) { return std::string(info.param.name); });

TEST_F(TweenUpdateLoop, ATweenEnabledByAFinishHandlerWaitsForTheNextFrame) {
  NamedTween& first = Tween("first", 0.25f);
  NamedTween& waiting = Tween("waiting");
  world.Step(0.1f);  // both start; the first one is at 0.8
  waiting.SetEnabled(false);
  first.onFinished.AddListener([&waiting] { waiting.SetEnabled(true); });
  ticks.clear();
  world.Step(0.1f);
  EXPECT_EQ(ticks, std::vector<std::string>{"first"});
  world.Step(0.1f);
  EXPECT_EQ(ticks, (std::vector<std::string>{"first", "waiting"}));
}

}  // namespace
