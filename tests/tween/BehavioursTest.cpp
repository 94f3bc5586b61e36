// The small UI behaviours: toggles, input guards, the aspect-ratio slide target, animator
// parameters and triggers, and the camera's safe area.
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/tween/AdjustTweenPostionForAspectRatio.h"
#include "src/tween/AnimatorParameterSet.h"
#include "src/tween/CameraSafeArea.h"
#include "src/tween/DelayButtonReinteraction.h"
#include "src/tween/DisableWhileInvisible.h"
#include "src/tween/DisableWhileTweening.h"
#include "src/tween/ResetTrigger.h"
#include "src/tween/SetActive.h"
#include "src/tween/ToggleAlpha.h"
#include "src/tween/ToggleEnabled.h"
#include "tests/tween/TweenTestSupport.h"

namespace {

class Behaviours : public tween_test::TweenFixture {
 protected:
  // Screen is set through static calls and not through the fixture's world, so a size or safe area
  // set by one test would still hold in the next. Each test therefore ends by putting back 1280 by
  // 720 and an empty safe-area rectangle.
  void TearDown() override {
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetSafeArea({});
  }
};

// ---- AdjustTweenPostionForAspectRatio ----------------------------------------------------------

struct ScreenCase {
  std::string name;
  int width, height;
  // The y expected in the tween's target. It is one of the three numbers the test gives the
  // component, so it also tells which screen shape was recognised.
  float height_chosen;
  // The whole text of the one warning expected: width divided by height, as in 1920 / 1080 giving
  // 1.777778 and 1700 / 1000 giving 1.7, without trailing zeros.
  std::string logged;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// Behaviours already brings in the gtest test base, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second one.
class AspectRatio : public Behaviours, public testing::WithParamInterface<ScreenCase> {};

TEST_P(AspectRatio, ChoosesTheSlideTargetByScreenShape) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  auto& tween = object.AddComponent<engine::TweenPosition>();
  // A target that matches no expected result in any axis. The check for x and z of 0 then shows
  // that the whole vector is replaced, and not just its y.
  tween.to = {7, 7, 7};
  // The component makes its choice when the object comes up. Keeping the object inactive until the
  // three heights are filled in makes sure the choice sees them and not the defaults.
  object.SetActive(false);
  auto& adjust = object.AddComponent<AdjustTweenPostionForAspectRatio>();
  adjust.ToPos_4x3 = 43;
  adjust.ToPos_16x9 = 169;
  adjust.ToPos_16x10 = 1610;
  // Capturing starts just before the activation, so the single line counted below can only come
  // from the component coming up.
  engine::LogCapture capture;
  object.SetActive(true);
  EXPECT_EQ(tween.to, (engine::Vector3{0, GetParam().height_chosen, 0}));
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(capture.Lines()[0].text, GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Screens, AspectRatio,
                         testing::Values(ScreenCase{"Wide16x9", 1920, 1080, 169, "1.777778"},
                                         ScreenCase{"JustWideEnough", 1700, 1000, 169, "1.7"},
                                         ScreenCase{"Wide16x10", 1280, 800, 1610, "1.6"},
                                         ScreenCase{"ThreeByTwo", 1500, 1000, 43, "1.5"},
                                         ScreenCase{"FourByThree", 1024, 768, 43, "1.333333"}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// ---- ToggleAlpha -------------------------------------------------------------------------------

struct AlphaCase {
  std::string name;
  float before;
  // A pointer to member, so that one test body can run any of the operations on the same set-up.
  void (ToggleAlpha::*operation)();
  float after;
};

void PrintTo(const AlphaCase& c, std::ostream* out) { *out << c.name; }

class ToggleAlphaCases : public Behaviours, public testing::WithParamInterface<AlphaCase> {};

// The value 0.6 differs from each starting alpha and from 0 and 1, so a result of 0.6 can only
// come from setTo.
TEST_P(ToggleAlphaCases, SetsTheWidgetsAlpha) {
  auto& image = object.AddComponent<engine::Image>();
  image.color.a = GetParam().before;
  object.SetActive(false);
  auto& toggle = object.AddComponent<ToggleAlpha>();
  toggle.setTo = 0.6f;
  object.SetActive(true);
  (toggle.*GetParam().operation)();
  EXPECT_FLOAT_EQ(image.color.a, GetParam().after);
}

// A toggle does not bring back a widget at alpha 0: Toggle takes 0.4 to 1 and ToggleToValue takes
// it to 0.6, but both leave 0 at 0. The two Enable operations are the ones that raise alpha from
// 0.
INSTANTIATE_TEST_SUITE_P(Operations, ToggleAlphaCases,
                         testing::Values(AlphaCase{"ToggleSnapsAPartFadeToShown", 0.4f, &ToggleAlpha::Toggle, 1},
                                         AlphaCase{"ToggleLeavesHiddenHidden", 0, &ToggleAlpha::Toggle, 0},
                                         AlphaCase{"ToggleToValueShowsTheValue", 0.4f, &ToggleAlpha::ToggleToValue, 0.6f},
                                         AlphaCase{"ToggleToValueLeavesHiddenHidden", 0, &ToggleAlpha::ToggleToValue, 0},
                                         AlphaCase{"EnableShows", 0, &ToggleAlpha::Enable, 1},
                                         AlphaCase{"EnableToValueShowsTheValue", 0, &ToggleAlpha::EnableToValue, 0.6f},
                                         AlphaCase{"DisableHides", 0.8f, &ToggleAlpha::Disable, 0}),
                         [](const testing::TestParamInfo<AlphaCase>& info) { return info.param.name; });

TEST_F(Behaviours, ToggleAlphaDrivesACanvasGroupWithoutAWidget) {
  auto& group = object.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.2f;
  auto& toggle = object.AddComponent<ToggleAlpha>();
  object.SendMessage("Toggle");
  EXPECT_FLOAT_EQ(group.alpha, 1);
  toggle.Disable();
  EXPECT_FLOAT_EQ(group.alpha, 0);
}

// ---- ToggleEnabled and SetActive ---------------------------------------------------------------

TEST_F(Behaviours, ToggleEnabledDrivesTheButtonWhenThereIsOne) {
  auto& button = object.AddComponent<engine::Button>();
  object.SetActive(false);
  auto& toggle = object.AddComponent<ToggleEnabled>();
  // The default is applied when the object comes up, so it has to be set while the object is
  // inactive. With a button present it switches off the button alone, and the object stays active.
  toggle.enabledByDefault = false;
  object.SetActive(true);
  EXPECT_FALSE(button.enabled());
  EXPECT_TRUE(object.activeSelf());
  toggle.Toggle();
  EXPECT_TRUE(button.enabled());
  object.SendMessage("SetEnabled", false);
  EXPECT_FALSE(button.enabled());
  // The SetEnabled message must end at the button. If it changed the component's own enabled flag
  // instead, this check would fail.
  EXPECT_TRUE(toggle.enabled());
}

TEST_F(Behaviours, ToggleEnabledDrivesTheObjectWithoutAButtonOrWhenToldTo) {
  auto& withButton = world.CreateObject("WithButton");
  withButton.AddComponent<engine::Button>();
  withButton.SetActive(false);
  auto& toggle = withButton.AddComponent<ToggleEnabled>();
  // Makes the component pass over the button that is present and switch the whole object.
  toggle.toggleButtonIsEnable = false;
  toggle.enabledByDefault = false;
  withButton.SetActive(true);  // comes up, and switches its object off
  EXPECT_FALSE(withButton.activeSelf());
  // Called on a component whose object is inactive at this point. The call has to work in that
  // state, or an object switched off this way could not switch itself on again.
  toggle.Toggle();
  EXPECT_TRUE(withButton.activeSelf());
  toggle.Disable();
  EXPECT_FALSE(withButton.activeSelf());
}

TEST_F(Behaviours, SetActiveByName) {
  auto& child = world.CreateObject("Child", &object.transform);
  child.AddComponent<SetActive>();
  child.SendMessage("False");
  EXPECT_FALSE(child.activeSelf());
  // The child is inactive after "False", so this also shows that a message still reaches a
  // component on an inactive object.
  child.SendMessage("Toggle");
  EXPECT_TRUE(child.activeSelf());
  child.SendMessage("True");
  EXPECT_TRUE(child.activeSelf());
}

// ---- Input guards ------------------------------------------------------------------------------

TEST_F(Behaviours, DelayedReinteractionStandsStillWhileTheGameIsPaused) {
  auto& button = object.AddComponent<engine::Button>();
  auto& delay = object.AddComponent<DelayButtonReinteraction>();
  delay.delay = 1;
  world.Step(0.1f);
  object.SendMessage("OnClick");
  EXPECT_FALSE(button.interactable);
  world.clock.timeScale = 0;
  // Three seconds of frames, three times the delay, pass with the time scale at 0. If the delay
  // counted real time, the button would be back by now.
  Frames(30, 0.1f);
  EXPECT_FALSE(button.interactable);
  world.clock.timeScale = 1;
  // Only 0.9 s of game time has passed since the game resumed, just short of the 1 s delay.
  Frames(9, 0.1f);
  EXPECT_FALSE(button.interactable);
  // These bring the game time to 1.1 s, a whole frame past the delay, so the check does not hang
  // on how ten steps of 0.1 s add up in floating point.
  Frames(2, 0.1f);
  EXPECT_TRUE(button.interactable);
}

TEST_F(Behaviours, DisableWhileInvisibleFollowsTheCutoff) {
  auto& group = object.AddComponent<engine::CanvasGroup>();
  auto& guard = object.AddComponent<DisableWhileInvisible>();
  guard.alphaCutoff = 0.5f;
  group.alpha = 0.3f;
  world.Step(0.1f);
  EXPECT_FALSE(group.interactable);
  EXPECT_FALSE(group.blocksRaycasts);
  // An alpha equal to the cutoff counts as visible. Both sides are 0.5, which a float holds
  // exactly, so the comparison has no rounding in it.
  group.alpha = 0.5f;
  world.Step(0.1f);
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(Behaviours, DisableWhileTweeningWatchesWhetherTheTweenPlays) {
  // The tween sits on an object of its own, so that switching that object off below leaves the
  // guard and its button running.
  auto& tweened = world.CreateObject("Tweened2");
  auto& tween = engine::TweenScale::Begin(tweened, 0.5f, {2, 2, 2});
  auto& button = object.AddComponent<engine::Button>();
  auto& guard = object.AddComponent<DisableWhileTweening>();
  guard.tweener = tween;
  world.Step(0.1f);
  EXPECT_FALSE(button.interactable);
  // Together with the step above this makes 0.6 s, past the tween's 0.5 s, so it has finished and
  // disabled itself.
  Frames(5, 0.1f);
  EXPECT_FALSE(tween.enabled());
  EXPECT_TRUE(button.interactable);
  tween.SetTweenFactor(0.5f);  // a stopped tween half-way is not playing
  world.Step(0.1f);
  EXPECT_TRUE(button.interactable);
  tweened.SetActive(false);
  tween.SetEnabled(true);  // enabled on an inactive object: not playing either
  world.Step(0.1f);
  EXPECT_TRUE(button.interactable);
}

TEST_F(Behaviours, DisableWhileTweeningFallsBackToTheCanvasGroup) {
  auto& tween = engine::TweenScale::Begin(world.CreateObject("Tweened2"), 1, {2, 2, 2});
  auto& group = object.AddComponent<engine::CanvasGroup>();
  // With no button on the object, the guard switches the canvas group instead.
  object.AddComponent<DisableWhileTweening>().tweener = tween;
  world.Step(0.1f);
  EXPECT_FALSE(group.interactable);
  // Stopped after 0.1 s of its 1 s. The group is released because the tween no longer plays,
  // whether or not it reached its end.
  tween.SetEnabled(false);
  world.Step(0.1f);
  EXPECT_TRUE(group.interactable);
}

// ---- Animator parameters and triggers ----------------------------------------------------------

engine::AnimatorController TwoStates() {
  engine::AnimatorController controller;
  controller.parameters = {{"Go", engine::AnimatorParameterType::Trigger},
                           {"Open", engine::AnimatorParameterType::Bool},
                           {"Speed", engine::AnimatorParameterType::Float},
                           {"Count", engine::AnimatorParameterType::Int}};
  engine::AnimatorLayer layer;
  engine::AnimatorState idle;
  idle.name = "Idle";
  // A transition is given as the name of its target state and its list of conditions; this one has
  // a single condition, that Go is set.
  idle.transitions.push_back({"Moving", {{"Go", engine::AnimatorConditionMode::If}}});
  engine::AnimatorState moving;
  moving.name = "Moving";
  layer.states = {idle, moving};
  controller.layers = {layer};
  return controller;
}

TEST_F(Behaviours, AnimatorParameterSetSetsEachKind) {
  auto& animator = object.AddComponent<engine::Animator>();
  animator.controller = TwoStates();
  object.SetActive(false);
  auto& set = object.AddComponent<AnimatorParameterSet>();
  set._bool = "Open";
  set._bool_value = true;
  set._float = "Speed";
  set._float_value = 2.5f;
  set._int = "Count";
  set._int_value = 3;
  set._trigger = "Go";
  object.SetActive(true);
  set.SetBool();
  set.SetFloat();
  set.SetInt();
  object.SendMessage("SetTrigger");
  EXPECT_TRUE(animator.GetBool("Open"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.5f);
  EXPECT_EQ(animator.GetInteger("Count"), 3);
  // The three values can be read back at once, but the trigger shows only through the state, which
  // changes when the animator is next stepped.
  world.Step(0.1f);
  EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Moving"));
}

TEST_F(Behaviours, AnimatorParameterSetWithoutAnAnimatorDoesNothing) {
  // An animator below the object is not its own: it is left alone.
  auto& child = world.CreateObject("Child", &object.transform);
  auto& childAnimator = child.AddComponent<engine::Animator>();
  // The child's controller knows the same parameter names, so a lookup that wrongly went down to
  // children would show up as Open being true or as the state Moving.
  childAnimator.controller = TwoStates();
  auto& set = object.AddComponent<AnimatorParameterSet>();
  set._bool = "Open";
  set._bool_value = true;
  set._trigger = "Go";
  engine::LogCapture capture;
  set.SetBool();
  set.SetTrigger();
  world.Step(0.1f);
  EXPECT_FALSE(childAnimator.GetBool("Open"));
  EXPECT_TRUE(childAnimator.GetCurrentStateInfo().IsName("Idle"));
  // The front line is read only when the check fails, since gtest evaluates the streamed message
  // just then; an empty list is not touched.
  EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
}

TEST_F(Behaviours, ResetTriggerClearsItsTriggersWhenTheStateIsLeft) {
  auto& animator = object.AddComponent<engine::Animator>();
  animator.controller = TwoStates();
  animator.SetTrigger("Go");
  ResetTrigger reset;
  reset.triggers = {"Go"};
  // The exit is called by hand, with the trigger still pending and no transition taken. Were Go
  // not cleared here, the following step would move the animator to Moving.
  reset.OnStateExit(animator, animator.GetCurrentStateInfo(), 0);
  world.Step(0.1f);
  EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));
}

// ---- CameraSafeArea ----------------------------------------------------------------------------

TEST_F(Behaviours, CameraDrawsIntoTheSafeArea) {
  engine::Screen::SetSize(1000, 500);
  // The area leaves 100 pixels free at the left and right and 50 above and below. The camera must
  // take it over in pixels, within the first step.
  engine::Screen::SetSafeArea({100, 50, 800, 400});
  auto& camera = object.AddComponent<engine::Camera>();
  object.AddComponent<CameraSafeArea>();
  world.Step(0.1f);
  EXPECT_EQ(camera.pixelRect(), (engine::Rect{100, 50, 800, 400}));
}

}  // namespace
