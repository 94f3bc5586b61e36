/*
 * Tests the animator's playback: how time advances, how states are played, faded, stopped and
 * left, and how parameters choose transitions. One fixture builds a controller in code whose
 * states move x at known rates, so a position tells how much time a state has played. The other
 * loads a controller from scene JSON, which also exercises track paths, conditions and state
 * behaviours. Exits are recorded through a callback in the first and through a behaviour with a
 * static list in the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

namespace {

using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorState;
using engine::AnimatorStateInfo;
using engine::Json;

/// A component with a colour and a count, as renderers and widgets have.
class Tint : public engine::Component {
 public:
  engine::Color color;
  int frame = 0;
};
// Tracks reach these fields by name, as Tint.color.a and Tint.frame do in the scene below.
ENGINE_COMPONENT(Tint) {
  type.Field("color", &Tint::color);
  type.Field("frame", &Tint::frame);
}

/// Records the states it is told of.
class ExitRecorder : public engine::StateMachineBehaviour {
 public:
  std::string label;
  // One list for all recorders, since the animator makes them from JSON and a test holds no
  // pointer to them. It outlives a test, so the fixture clears it.
  static std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
  }
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Seen().push_back("enter " + info.name + label); }
  // Runs as part of leaving the state, so a Go still waiting is gone before the next state can act
  // on it.
  void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int) override {
    Seen().push_back("exit " + info.name + label);
    animator.ResetTrigger("Go");
  }
};
ENGINE_STATE_BEHAVIOUR(ExitRecorder) { type.Field("label", &ExitRecorder::label); }
// Both types have to be registered before a scene that names them is loaded.
[[maybe_unused]] const bool typesRegistered = (engine::Register<Tint>(), engine::Register<ExitRecorder>(), true);

// The empty path aims the track at the animator's own object.
AnimatorState State(std::string name, std::string property, AnimationCurve keys, bool loop = false) {
  AnimatorState s;
  s.name = std::move(name);
  s.clip.loop = loop;
  s.clip.tracks.push_back({"", std::move(property), std::move(keys)});
  return s;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Start drives y and leaves x alone. Move covers 5 units of x a second for 2 s, Spin covers 4 in
  // a looping second, and Far holds 10. Tests reach Start and Move by index 0 and 1, so the order
  // of the states counts.
  void SetUp() override {
    auto& go = world.CreateObject("Crane");
    animator = &go.AddComponent<Animator>();
    animator->controller.layers.push_back({"Base", "Start", {}, {}});
    auto& states = animator->controller.layers[0].states;
    states.push_back(State("Start", "position.y", AnimationCurve::Linear(0, 0, 1, 0)));
    states.push_back(State("Move", "position.x", AnimationCurve::Linear(0, 0, 2, 10)));
    states.push_back(State("Spin", "position.x", AnimationCurve::Linear(0, 0, 1, 4), true));
    states.push_back(State("Far", "position.x", AnimationCurve::Linear(0, 10, 1, 10)));
    animator->onStateExit.push_back([this](const AnimatorStateInfo& info, int layer) {
      exits.push_back(info.name + "@" + std::to_string(layer));
    });
  }
  [[nodiscard]] float X() const { return animator->transform().localPosition.x; }

  engine::World world;
  Animator* animator = nullptr;
  std::vector<std::string> exits;
};

TEST_F(AnimatorTest, TimeAdvancesByFrameTimeTimesSpeed) {
  struct Case {
    float animatorSpeed;
    float stateSpeed;
    float timeScale;
    engine::AnimatorUpdateMode mode;
    float expectedX;  // after Play("Move") and four frames of 0.1 s; x runs 0..10 over 2 s
  };
  // Four frames make 0.4 s, and at 5 units a second x reaches 2; the speeds and the time scale
  // multiply that. At speed 10 the state has played 4 s of a 2 s clip and stays at 10. Unscaled
  // time still gives 2 with the time scale at 0.
  const Case cases[] = {
      {1, 1, 1, engine::AnimatorUpdateMode::Normal, 2},
      {2, 1, 1, engine::AnimatorUpdateMode::Normal, 4},
      {1, 0.5f, 1, engine::AnimatorUpdateMode::Normal, 1},
      {0, 1, 1, engine::AnimatorUpdateMode::Normal, 0},
      {1, 1, 0.5f, engine::AnimatorUpdateMode::Normal, 1},
      {1, 1, 0, engine::AnimatorUpdateMode::Normal, 0},
      {1, 1, 0, engine::AnimatorUpdateMode::UnscaledTime, 2},
      {10, 1, 1, engine::AnimatorUpdateMode::Normal, 10},  // a clip that does not loop holds its end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.animatorSpeed << " state speed " << c.stateSpeed << " time scale "
                                      << c.timeScale << " mode " << static_cast<int>(c.mode));
    // Leaves the Move of the previous case, which Play would otherwise let run on from its old
    // time.
    animator->PlayFromStart("Start");
    animator->speed = c.animatorSpeed;
    animator->controller.layers[0].states[1].speed = c.stateSpeed;
    animator->updateMode = c.mode;
    world.clock.timeScale = c.timeScale;
    animator->transform().localPosition = {};
    animator->Play("Move");
    EXPECT_EQ(X(), 0) << "the start pose is shown at once";
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    EXPECT_NEAR(X(), c.expectedX, 1e-4f);
  }
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndDisabledStandsStill) {
  animator->Play("Move");
  world.Step(0.25f);
  world.Step(0.25f);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  animator->speed = 0;
  world.Step(0.25f);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  // Moved by hand to a value the clip would not give at this time, so a write by the animator
  // would show.
  animator->transform().localPosition.x = 7;
  world.Step(0.1f);
  EXPECT_EQ(X(), 7) << "a frozen animator leaves the property to others";

  animator->speed = 1;
  animator->SetEnabled(false);
  world.Step(0.2f);
  EXPECT_EQ(X(), 7);
  animator->SetEnabled(true);
  world.Step(0.2f);
  // Move stood at 0.5 s and the disabled step did not count, so 0.7 s gives x = 3.5 and, over 2 s,
  // a normalized time of 0.35. The 7 set by hand is overwritten.
  EXPECT_NEAR(X(), 3.5f, 1e-4f) << "re-enabled, it goes on from where it stood";
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.35f, 1e-4f);
}

TEST_F(AnimatorTest, PlayKeepsAPlayingStateAndPlayFromStartRestartsIt) {
  animator->Play("Move");
  world.Step(0.2f);
  world.Step(0.2f);
  animator->Play("Move");
  EXPECT_NEAR(X(), 2, 1e-4f);
  animator->PlayFromStart("Move");
  EXPECT_EQ(X(), 0);
  // The last argument is a normalized time: 0.5 of the 2 s clip is 1 s, so x is 5.
  animator->Play("Move", 0, 0.5f);
  EXPECT_NEAR(X(), 5, 1e-4f);
  EXPECT_EQ(exits, std::vector<std::string>{"Start@0"}) << "replaying a state does not leave it";
}

TEST_F(AnimatorTest, LoopingClipsWrapAndHeldClipsKeepCountingNormalizedTime) {
  animator->Play("Spin");
  world.Step(0.25f);
  world.Step(1.0f / 3.0f);  // the longest frame the clock allows
  world.Step(0.25f);
  world.Step(0.25f);
  // The steps add up to 1.0833 s of a 1 s clip. The normalized time keeps the whole loop, while
  // the pose wraps to 0.0833 s, where x is 0.333.
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.0833f, 1e-3f);
  EXPECT_NEAR(X(), 4 * 0.0833f, 2e-3f);

  animator->Play("Move");
  // 3 s of a 2 s clip: the count goes on to 1.5 while x holds its last key.
  for (int i = 0; i < 10; ++i) world.Step(0.3f);
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.5f, 1e-3f);
  EXPECT_EQ(X(), 10);
}

TEST_F(AnimatorTest, CrossFadeBlendsAndLeavesTheOldStateAtItsEnd) {
  animator->Play("Move");
  // Play leaves the old state at once, in contrast to the fade below, which reports Move's exit
  // when it ends.
  EXPECT_EQ(exits, std::vector<std::string>{"Start@0"});
  animator->CrossFade("Far", 1);
  EXPECT_TRUE(animator->IsInTransition());
  world.Step(0.25f);
  // Move has reached x = 1.25, Far holds 10: a quarter of the way.
  EXPECT_NEAR(X(), 1.25f + (10 - 1.25f) * 0.25f, 1e-3f);
  world.Step(0.25f);
  // Move keeps playing under the fade: at 0.5 s it stands at 2.5, and half way to 10 is 6.25.
  EXPECT_NEAR(X(), 2.5f + (10 - 2.5f) * 0.5f, 1e-3f);
  EXPECT_EQ(exits.size(), 1u) << "still fading";
  // During a fade the current state is already the one being faded in.
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Far");
  world.Step(0.25f);
  world.Step(0.25f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(exits, (std::vector<std::string>{"Start@0", "Move@0"}));
}

TEST_F(AnimatorTest, FirstClipLengthIsTheFirstStatesClip) {
  EXPECT_EQ(animator->GetFirstClipLength(), 1);
  // A length set on the clip counts even where it differs from the last key, which stays at 1 s.
  animator->controller.layers[0].states[0].clip.length = 3.5f;
  EXPECT_EQ(animator->GetFirstClipLength(), 3.5f);
  // An animator without layers has no first clip and answers 0.
  EXPECT_EQ(Animator().GetFirstClipLength(), 0);
}

TEST_F(AnimatorTest, StopPlaybackHoldsUntilTheNextPlay) {
  animator->Play("Move");
  world.Step(0.2f);
  animator->StopPlayback();
  // This step does not count: x stays at the 1 reached after 0.2 s, and the next Play goes on from
  // there to 0.4 s, where x is 2.
  world.Step(0.2f);
  EXPECT_NEAR(X(), 1, 1e-4f);
  animator->Play("Move");
  world.Step(0.2f);
  EXPECT_NEAR(X(), 2, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreReportedAndIgnored) {
  engine::LogCapture log;
  animator->Play("Fly");
  animator->SetTrigger("Jump");
  // The failed Play has not disturbed the state that was playing.
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Start");
  EXPECT_TRUE(log.Contains("Animator on /Crane has no state \"Fly\""));
  EXPECT_TRUE(log.Contains("Animator on /Crane has no Trigger parameter \"Jump\""));
}

// ---- Authored in a template ----------------------------------------------------------------------

const char* const CraneScene = R"({"objects": [{
  "name": "Crane",
  "components": [{"type": "Animator", "controller": {
    "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Loaded", "type": "Bool"},
                   {"name": "Load", "type": "Float"}, {"name": "Step", "type": "Int", "defaultValue": 1}],
    "layers": [{"name": "Base", "defaultState": "Idle",
      "states": [
        {"name": "Idle", "clip": {"length": 2, "tracks": [
           {"path": "Hook", "property": "active", "keys": [[0, 1]]}]},
         "behaviours": [{"type": "ExitRecorder", "label": "!"}],
         "transitions": [{"to": "Lift", "conditions": [{"parameter": "Go", "mode": "If"}]},
                         {"to": "Heavy", "conditions": [{"parameter": "Load", "mode": "Greater", "threshold": 5},
                                                        {"parameter": "Loaded", "mode": "If"}]},
                         {"to": "Second", "conditions": [{"parameter": "Step", "mode": "Equals", "threshold": 2}]}]},
        {"name": "Lift", "clip": {"length": 1, "tracks": [
           {"path": "Hook", "property": "position.y", "keys": [[0, 0], [1, 4]]},
           {"path": "Hook/Light", "property": "Tint.color.a", "keys": [[0, 1], [1, 0]]},
           {"path": "Hook/Light", "property": "Tint.frame", "keys": [[0, 0], [1, 8]]},
           {"path": "Hook", "property": "active", "keys": [[0, 1], [0.5, 0]]}]},
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Heavy", "clip": {"length": 1, "tracks": []}},
        {"name": "Second", "clip": {"length": 1, "tracks": []}}
      ]}]}}],
  "children": [{"name": "Hook", "children": [{"name": "Light", "components": [{"type": "Tint"}]}]}]
}]})";

class AuthoredAnimatorTest : public ::testing::Test {
 protected:
  // The list is cleared before the scene is built, so that entering Idle is the first thing
  // recorded. The short step then gets the animator under way before a test looks at it.
  void SetUp() override {
    ExitRecorder::Seen().clear();
    engine::InstantiateScene(world, Json::parse(CraneScene), "Scenes/Crane.json");
    animator = world.FindObject("/Crane")->GetComponent<Animator>();
    hook = world.FindObject("/Crane/Hook");
    light = world.FindObject("/Crane/Hook/Light")->GetComponent<Tint>();
    world.Step(0.01f);
  }
  engine::World world;
  // These point into the world, which owns the objects.
  Animator* animator = nullptr;
  engine::GameObject* hook = nullptr;
  Tint* light = nullptr;
};

TEST_F(AuthoredAnimatorTest, TriggerStartsATransitionAndIsConsumed) {
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
  EXPECT_EQ(animator->GetFirstClipLength(), 2);
  animator->SetTrigger("Go");
  // The transition is taken within this step, and Lift begins at time 0.
  world.Step(0.01f);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Lift");
  // Lift has no behaviours, so entering it adds nothing.
  EXPECT_EQ(ExitRecorder::Seen(), (std::vector<std::string>{"enter Idle!", "exit Idle!"}));

  // A quarter of Lift's second: y is 4 * 0.25 = 1, alpha falls from 1 to 0.75 and frame is 8 *
  // 0.25 = 2.
  world.Step(0.25f);
  EXPECT_NEAR(hook->transform.localPosition.y, 1, 1e-4f);
  EXPECT_NEAR(light->color.a, 0.75f, 1e-4f);
  EXPECT_EQ(light->frame, 2);
  EXPECT_TRUE(hook->activeSelf());
  // Now at 0.55 s, past the active key at 0.5.
  world.Step(0.3f);
  EXPECT_FALSE(hook->activeSelf()) << "the held key switches the hook off half way";
  world.Step(0.3f);
  world.Step(0.3f);  // past the exit time: back to Idle, whose key switches it on again
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
  EXPECT_TRUE(hook->activeSelf());
  // Idle would go straight to Lift again if Go were still set.
  world.Step(0.1f);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle") << "the trigger was used up";
}

TEST_F(AuthoredAnimatorTest, ParameterConditionsMustAllHold) {
  struct Case {
    bool loaded;
    float load;
    int step;
    const char* expected;
  };
  // Heavy needs Loaded together with a Load above 5, so exactly 5 stays in Idle. Second needs Step
  // to equal 2, so 3 does not qualify.
  const Case cases[] = {
      {true, 6, 1, "Heavy"}, {false, 6, 1, "Idle"}, {true, 5, 1, "Idle"}, {false, 0, 2, "Second"}, {false, 0, 3, "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Heavy and Second have no transitions out, so the next case has to be put back to Idle.
    // Parameters keep their values between cases, which is why the three are set each time.
    animator->Play("Idle");
    animator->SetBool("Loaded", c.loaded);
    animator->SetFloat("Load", c.load);
    animator->SetInteger("Step", c.step);
    world.Step(0.01f);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, c.expected);
    EXPECT_EQ(animator->GetBool("Loaded"), c.loaded);
    EXPECT_EQ(animator->GetInteger("Step"), c.step);
  }
}

TEST_F(AuthoredAnimatorTest, ABehaviourResetsATriggerWhenItsStateIsLeft) {
  animator->SetTrigger("Go");
  // No step has run since the trigger was set, so no transition has used it up.
  animator->Play("Heavy");  // leaving Idle runs the recorder, which resets "Go"
  animator->Play("Idle");
  // With Go still set, this step would move Idle to Lift.
  world.Step(0.01f);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
}

TEST(AnimatorFileTest, ABadControllerNamesTheFileAndField) {
  engine::World world;
  const Json scene = Json::parse(R"({"objects": [{"name": "Crane", "components": [{"type": "Animator",
      "controller": {"layers": [{"name": "Base", "states": [{"name": "Idle",
        "behaviours": [{"type": "NoSuchBehaviour"}]}]}]}}]}]})");
  try {
    engine::InstantiateScene(world, scene, "Scenes/Bad.json");
    FAIL() << "accepted";
  } catch (const engine::SceneError& e) {
    // The message has to name both the file given to the loader and the unknown type, so that an
    // author can find the mistake.
    const std::string message = e.what();
    EXPECT_NE(message.find("Scenes/Bad.json"), std::string::npos) << message;
    EXPECT_NE(message.find("unknown state behaviour \"NoSuchBehaviour\""), std::string::npos) << message;
  }
}

TEST(AnimatorFileTest, AMissingTrackTargetIsReportedOnce) {
  engine::World world;
  engine::LogCapture log;
  auto& go = world.CreateObject("Crane");
  auto& animator = go.AddComponent<Animator>();
  // No default state is named, and the layer starts with its first state.
  animator.controller.layers.push_back({"Base", "", {State("Idle", "position.x", AnimationCurve::Linear(0, 0, 1, 1))}, {}});
  // Crane has no child, so the path leads nowhere.
  animator.controller.layers[0].states[0].clip.tracks[0].path = "Arm";
  // The track is missed on three frames, yet the log may hold one line.
  for (int i = 0; i < 3; ++i) world.Step(0.1f);
  EXPECT_EQ(log.Count("no object \"Arm\" below /Crane"), 1);
}

}  // namespace
