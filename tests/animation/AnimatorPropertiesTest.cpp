/*
 * Drives transforms, component fields and object activity through animation tracks and reads the
 * results back from a small Rig/Arm/Hand hierarchy. A test fills the animator's controller with
 * one-track states, steps the world by hand and compares the values with the point reached on the
 * curve. The later tests cover what happens when two layers or two states meet on a property, and
 * transitions that may leave whichever state plays. World time is the shared input: a step longer
 * than a third of a second is cut to that length, so longer spans are split.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace {

using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorLayer;
using engine::AnimatorState;

/// A component with a float alpha, as canvas groups have, and a colour.
class Fader : public engine::Component {
 public:
  float alpha = 1;
  engine::Color color;
  engine::Vector2 size{1, 1};
  bool lit = false;
};
// These names are what a track's property refers to, either bare, as in alpha, or behind the type
// name, as in Fader.size.y. A last part such as g or y picks one component of the value.
ENGINE_COMPONENT(Fader) {
  type.Field("alpha", &Fader::alpha);
  type.Field("color", &Fader::color);
  type.Field("size", &Fader::size);
  type.Field("lit", &Fader::lit);
}
// The comma expression registers the type during static initialisation, before a test can run.
[[maybe_unused]] const bool faderRegistered = (engine::Register<Fader>(), true);

AnimatorState OneTrack(std::string name, std::string path, std::string property, AnimationCurve keys) {
  AnimatorState s;
  s.name = std::move(name);
  s.clip.tracks.push_back({std::move(path), std::move(property), std::move(keys)});
  return s;
}

class AnimatorPropertiesTest : public ::testing::Test {
 protected:
  // Paths start below the animator's own object, so the hand is Arm/Hand and Rig is not part of
  // the path.
  void SetUp() override {
    auto& root = world.CreateObject("Rig");
    auto& arm = world.CreateObject("Arm", &root.transform);
    fader = &world.CreateObject("Hand", &arm.transform).AddComponent<Fader>();
    animator = &root.AddComponent<Animator>();
  }
  /// Plays a one-track state from 0 to 1 over 1 s and steps half way.
  void PlayHalfway(const std::string& path, const std::string& property, float from, float to) {
    // The cases reuse the state name S, and Play lets a state that is already playing run on.
    // Rebinding after the layers are replaced makes the new state start afresh.
    animator->controller.layers = {AnimatorLayer{"Base", "", {OneTrack("S", path, property, AnimationCurve::Linear(0, from, 1, to))}, {}}};
    animator->Rebind();
    animator->Play("S");
    // Two steps, because a single one of 0.5 s would be cut to a third of a second and miss the
    // half-way point.
    world.Step(0.25f);
    world.Step(0.25f);
  }
  engine::World world;
  Animator* animator = nullptr;
  Fader* fader = nullptr;
};

TEST_F(AnimatorPropertiesTest, TracksDriveTransformsFieldsAndActivity) {
  struct Case {
    const char* path;
    const char* property;
    float from, to;
    float (*read)(const engine::GameObject& hand, const Fader& fader);
    float expected;
  };
  // Expected values are those at 0.5 s of a 1 s curve: position.y from 0 to 4 gives 2, and size.y
  // from 2 to 4 gives 3. The two on/off tracks hold their first key instead, so lit is still 0 and
  // active still 1.
  const Case cases[] = {
      {"Arm/Hand", "position.y", 0, 4, [](const engine::GameObject& h, const Fader&) { return h.transform.localPosition.y; }, 2},
      {"Arm/Hand", "rotation.z", 0, 90, [](const engine::GameObject& h, const Fader&) { return h.transform.localEulerAngles().z; }, 45},
      {"Arm/Hand", "scale.x", 1, 3, [](const engine::GameObject& h, const Fader&) { return h.transform.localScale.x; }, 2},
      {"Arm/Hand", "alpha", 1, 0, [](const engine::GameObject&, const Fader& f) { return f.alpha; }, 0.5f},
      {"Arm/Hand", "color.g", 0, 1, [](const engine::GameObject&, const Fader& f) { return f.color.g; }, 0.5f},
      {"Arm/Hand", "Fader.size.y", 2, 4, [](const engine::GameObject&, const Fader& f) { return f.size.y; }, 3},
      {"Arm/Hand", "Fader.lit", 0, 1, [](const engine::GameObject&, const Fader& f) { return f.lit ? 1.0f : 0.0f; }, 0},
      {"Arm/Hand", "active", 1, 0, [](const engine::GameObject& h, const Fader&) { return h.activeSelf() ? 1.0f : 0.0f; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    PlayHalfway(c.path, c.property, c.from, c.to);
    EXPECT_NEAR(c.read(fader->gameObject(), *fader), c.expected, 1e-3f);
  }
}

TEST_F(AnimatorPropertiesTest, OnOffTracksTakeTheHeldKeyNotAnInterpolation) {
  PlayHalfway("Arm/Hand", "active", 1, 0);
  EXPECT_TRUE(fader->gameObject().activeSelf());
  // Brings the time to 1.1 s, past the key that switches the hand off. The animator sits on Rig
  // and keeps running.
  world.Step(0.3f);
  world.Step(0.3f);
  EXPECT_FALSE(fader->gameObject().activeSelf()) << "off from the key at 1 s";
}

TEST_F(AnimatorPropertiesTest, ALaterLayerOverridesAnEarlierOne) {
  animator->controller.layers = {
      AnimatorLayer{"Base", "", {OneTrack("Walk", "Arm", "position.x", AnimationCurve::Linear(0, 0, 1, 10))}, {}},
      AnimatorLayer{"Wave", "", {OneTrack("Wave", "Arm", "position.x", AnimationCurve::Linear(0, 100, 1, 100)),
                                 OneTrack("Rest", "Arm", "position.z", AnimationCurve::Linear(0, 1, 1, 1))}, {}}};
  // Cut to a third of a second, which is why the last check counts 1/3 and not 0.5.
  world.Step(0.5f);
  EXPECT_EQ(world.FindObject("/Rig/Arm")->transform.localPosition.x, 100);
  animator->Play("Rest");
  EXPECT_EQ(animator->GetCurrentStateInfo(1).name, "Rest");
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Walk") << "played on the layer that has it";
  world.Step(0.25f);
  // Rest drives position.z, so nothing overrides x any more and Walk shows through: 10 * (0.3333 +
  // 0.25) = 5.833.
  EXPECT_NEAR(world.FindObject("/Rig/Arm")->transform.localPosition.x, 10 * (1.0f / 3 + 0.25f), 1e-3f);
}

TEST_F(AnimatorPropertiesTest, CrossFadeIntoAPropertyTheOldStateLeftAloneStartsFromItsValue) {
  // Idle has no alpha track, so the fade has to start from this value: half way through 0.5 s it
  // gives 0.2 + 0.8 * 0.5 = 0.6.
  fader->alpha = 0.2f;
  animator->controller.layers = {AnimatorLayer{"Base", "", {
      OneTrack("Idle", "Arm", "position.x", AnimationCurve::Linear(0, 0, 1, 0)),
      OneTrack("Show", "Arm/Hand", "alpha", AnimationCurve::Linear(0, 1, 1, 1))}, {}}};
  world.Step(0.1f);
  animator->CrossFade("Show", 0.5f);
  world.Step(0.25f);
  EXPECT_NEAR(fader->alpha, 0.2f + (1 - 0.2f) * 0.5f, 1e-4f);
  world.Step(0.25f);
  EXPECT_NEAR(fader->alpha, 1, 1e-4f);
}

TEST_F(AnimatorPropertiesTest, AnyStateTransitionsLeaveWhateverPlays) {
  animator->controller.parameters = {{"Hit", engine::AnimatorParameterType::Trigger, 0}};
  AnimatorLayer layer{"Base", "", {OneTrack("Idle", "Arm", "position.x", AnimationCurve::Linear(0, 0, 1, 0)),
                                   OneTrack("Walk", "Arm", "position.x", AnimationCurve::Linear(0, 0, 1, 1)),
                                   OneTrack("Fall", "Arm", "position.x", AnimationCurve::Linear(0, 0, 1, 0))},
                      {}};
  // None of the states has a transition of its own, so this one alone can take the layer out of
  // Walk.
  layer.anyStateTransitions.push_back({"Fall", {{"Hit", engine::AnimatorConditionMode::If, 0}}, false, 1, 0});
  animator->controller.layers = {layer};
  animator->Play("Walk");
  world.Step(0.1f);
  animator->SetTrigger("Hit");
  world.Step(0.1f);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Fall");
  const float fallTime = animator->GetCurrentStateInfo().normalizedTime;
  world.Step(0.1f);
  // Fall is itself a state this transition could leave, and entering it again each frame would
  // hold its time at the start.
  EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, fallTime) << "not re-entered every frame";
}

}  // namespace
