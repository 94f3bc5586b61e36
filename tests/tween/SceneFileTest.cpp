// Tweens, groups, sequences and behaviours read from a scene file by their field names, and
// driven by a button's callbacks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneFile.h"
#include "engine/ui/Button.h"
#include "src/tween/DelayButtonReinteraction.h"
#include "src/tween/TweenGroupMono.h"
#include "src/tween/TweenPosition_VM.h"
#include "src/tween/TweenSequence.h"
#include "src/tween/TweenSlider.h"
#include "tests/tween/TweenTestSupport.h"

namespace {

// Builds a whole scene from one JSON text and checks that tweens, groups, a sequence and a button
// come out wired to each other. The fixture's Load instantiates the text into its world, and Find
// fetches a component by object path. Callbacks travel by name: a click plays the panel's tween,
// whose finish calls OnPanelIn on this receiver, which logs the name of the tween's object. The
// receiver therefore has to be registered before a scene is loaded. Other tests check the type
// registry and the wording of load errors.
class SceneReceiver : public engine::Component {
 public:
  std::vector<std::string> heard;
  void OnPanelIn(engine::Component* tween) { heard.push_back("OnPanelIn:" + tween->gameObject().name); }
};

// The string is what the scene's "callWhenFinished" and "method" entries are matched against, so
// it has to stay equal to the text in kScene.
ENGINE_COMPONENT(SceneReceiver) { type.Method("OnPanelIn", &SceneReceiver::OnPanelIn); }
// Initialising this constant runs the registration before main, so the type is known by the time a
// test loads kScene. The comma expression merely gives the call a bool to store.
[[maybe_unused]] const bool sceneReceiverRegistered = (engine::Register<SceneReceiver>(), true);

// Objects refer to each other by name, and "Receiver" stands last although earlier objects name
// it, so references have to be resolved after the objects exist. "Bar#TweenSlider" picks one
// component of an object. The tests below depend on the numbers here: the panel's 0.5 s duration,
// the button's delay of 2 and the slider's group 2.
const char* const kScene = R"({"objects": [
  {"name": "Panel", "rect": {"anchoredPosition": [0, -300]}, "components": [
    {"type": "TweenPosition_VM", "enabled": false, "from": [0, -300, 0], "to": [0, 0, 0], "duration": 0.5,
     "method": "EaseOut", "style": "Once", "ignoreTimeScale": false, "delay": 0, "steeperCurves": true,
     "tweenGroup": 0, "eventReceiver": "Receiver", "callWhenFinished": "OnPanelIn",
     "animationCurve": [[0, 0], [1, 1]], "ignoreEqualFields": true, "worldSpace": false}]},
  {"name": "Bar", "components": [
    {"type": "Slider", "value": 1},
    {"type": "TweenSlider", "enabled": false, "from": 1, "to": 0, "duration": 30, "tweenGroup": 2,
     "onFinished": [{"target": "Receiver", "method": "OnPanelIn"}]}]},
  {"name": "Button", "components": [
    {"type": "Button", "onClick": [{"target": "Panel", "method": "PlayForward"}, {"target": "Button", "method": "OnClick"}]},
    {"type": "DelayButtonReinteraction", "delay": 2}]},
  {"name": "Sequencer", "components": [
    {"type": "TweenSequence", "tweens": ["Bar#TweenSlider"], "loop": true, "playOnCreation": false},
    {"type": "TweenGroupMono", "group": {"targets": ["Bar"], "group": 2, "direction": "REVERSE_FROM_BEGINNING"}}]},
  {"name": "Receiver", "components": [{"type": "SceneReceiver"}]}
]})";

class SceneFiles : public tween_test::TweenFixture {
 protected:
  void Load(const std::string& text) { engine::InstantiateScene(world, engine::Json::parse(text), "Scenes/TweenTest.json"); }
  template <class T>
  T& Find(const std::string& path) {
    engine::GameObject* go = world.FindObject(path);
    EXPECT_NE(go, nullptr) << path;
    return *go->GetComponent<T>();
  }
};

TEST_F(SceneFiles, ReadEveryTweenFieldByName) {
  Load(kScene);
  auto& panel = Find<Quorvell::Venmark::TweenPosition_VM>("/Panel");
  EXPECT_FALSE(panel.enabled());
  EXPECT_EQ(panel.from, (engine::Vector3{0, -300, 0}));
  EXPECT_FLOAT_EQ(panel.duration, 0.5f);
  EXPECT_EQ(panel.method, engine::TweenMethod::EaseOut);
  EXPECT_FALSE(panel.ignoreTimeScale);
  EXPECT_TRUE(panel.steeperCurves);
  EXPECT_TRUE(panel.ignoreEqualFields);
  EXPECT_EQ(panel.eventReceiver.Get(), world.FindObject("/Receiver"));
  EXPECT_EQ(panel.callWhenFinished, "OnPanelIn");
  EXPECT_EQ(panel.animationCurve.length(), 2);

  auto& slider = Find<TweenSlider>("/Bar");
  EXPECT_EQ(slider.tweenGroup, 2);
  // Loading the sequence adds its own listener behind the one read from the file. The assertion
  // stops the test before index 1 is read from a shorter list.
  ASSERT_EQ(slider.onFinished.calls.size(), 2u);  // the scene's callback and the sequence's
  EXPECT_EQ(slider.onFinished.calls[1].method, "PlayNext");

  auto& mono = Find<TweenGroupMono>("/Sequencer");
  EXPECT_EQ(mono.group.direction, TweenGroup::TweenDirection::REVERSE_FROM_BEGINNING);
  // The group is given only the object name "Bar" and the number 2. It finds the slider tween
  // because that tween carries the same tweenGroup.
  EXPECT_EQ(mono.group.Tweens(), (std::vector<engine::UITweener*>{&slider}));
}

TEST_F(SceneFiles, AButtonPlaysATweenWhoseFinishReachesItsReceiver) {
  Load(kScene);
  auto& button = Find<engine::Button>("/Button");
  auto& receiver = Find<SceneReceiver>("/Receiver");
  // Gives the scene its first frame before the click, so that the play starts from components that
  // have already started.
  world.Step(0.1f);
  button.onClick.Invoke();
  // The second onClick entry, OnClick on the button's own object, locks the button at once. The
  // first entry has started the panel's tween in the same Invoke.
  EXPECT_FALSE(button.interactable);
  // Six frames of 0.1 s make 0.6 s, more than the tween's 0.5 s, so it has finished. The exact
  // comparison of the heard list also proves that the finish was announced once.
  Frames(6, 0.1f);
  EXPECT_EQ(world.FindObject("/Panel")->transform.rect->anchoredPosition, (engine::Vector2{0, 0}));
  EXPECT_EQ(receiver.heard, std::vector<std::string>{"OnPanelIn:Panel"});
}

TEST_F(SceneFiles, AGroupBoundByNamePlaysItsTweens) {
  Load(kScene);
  auto& slider = Find<TweenSlider>("/Bar");
  world.FindObject("/Sequencer")->SendMessage("Play");
  EXPECT_TRUE(slider.enabled());
  // The direction comes from the group's REVERSE_FROM_BEGINNING in the file, since the slider
  // tween itself has no direction entry.
  EXPECT_EQ(slider.direction(), engine::TweenDirection::Reverse);
}

TEST(TweenTypes, AreReflectedUnderTheirNamesWithTheirBases) {
  struct Row {
    const char* name;
    const char* base;
  };
  // IsA accepts a type as its own base. Rows that repeat the name thus check only that the type is
  // registered, while the others also check the inheritance.
  for (Row row : {Row{"UITweener", "TweenerComponent"}, Row{"TweenPosition", "UITweener"}, Row{"TweenRotation", "UITweener"},
                  Row{"TweenScale", "UITweener"}, Row{"TweenAlpha", "UITweener"}, Row{"TweenColor", "UITweener"},
                  Row{"TweenFill", "UITweener"}, Row{"TweenTransform", "UITweener"}, Row{"UITweener_VM", "TweenerComponent"},
                  Row{"TweenAlpha_VM", "UITweener_VM"}, Row{"TweenPosition_VM", "UITweener_VM"}, Row{"TweenScale_VM", "UITweener_VM"},
                  Row{"TweenSlider", "UITweener"}, Row{"TweenSpriteFill", "UITweener"}, Row{"TweenToPosition", "UITweener"},
                  Row{"TweenToTransform", "UITweener"}, Row{"TweenToTransformPosition", "UITweener"}, Row{"TweenSequence", "TweenSequence"},
                  Row{"TweenGroupMono", "TweenGroupMono"}, Row{"EventRemover", "EventRemover"}, Row{"ToggleAlpha", "ToggleAlpha"},
                  Row{"ToggleEnabled", "ToggleEnabled"}, Row{"SetActive", "SetActive"},
                  Row{"DelayButtonReinteraction", "DelayButtonReinteraction"}, Row{"DisableWhileInvisible", "DisableWhileInvisible"},
                  Row{"DisableWhileTweening", "DisableWhileTweening"},
                  Row{"AdjustTweenPostionForAspectRatio", "AdjustTweenPostionForAspectRatio"},
                  Row{"AnimatorParameterSet", "AnimatorParameterSet"}, Row{"CameraSafeArea", "CameraSafeArea"}}) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(row.name);
    ASSERT_NE(type, nullptr) << row.name;
    EXPECT_TRUE(type->IsA(row.base)) << row.name;
  }
  // Both lookups ask a derived type for a member it inherits, so they fail if the search stops at
  // the type's own members.
  EXPECT_NE(engine::TypeRegistry::Instance().Find("TweenAlpha_VM")->FindField("callWhenFinished"), nullptr);
  EXPECT_NE(engine::TypeRegistry::Instance().Find("TweenSlider")->FindMethod("PlayForward"), nullptr);
}

TEST_F(SceneFiles, AMisspelledFieldIsNamedInTheError) {
  const std::string bad = R"({"objects": [{"name": "Panel", "components": [{"type": "TweenScale_VM", "durration": 1}]}]})";
  try {
    Load(bad);
    FAIL() << "the scene loaded";
  } catch (const engine::SceneError& e) {
    // The message has to hold both the wrong field and the object it stands on, so that an author
    // can find the spot in a large scene.
    EXPECT_NE(std::string(e.what()).find("durration"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Panel"), std::string::npos) << e.what();
  }
}

TEST_F(SceneFiles, AnUnknownMethodNameIsNamedInTheError) {
  // Here "method" is the tween's easing, read from a name such as "EaseOut" in kScene, and not a
  // callback's method.
  const std::string bad = R"({"objects": [{"name": "Panel", "components": [{"type": "TweenAlpha_VM", "method": "Wobble"}]}]})";
  try {
    Load(bad);
    FAIL() << "the scene loaded";
  } catch (const engine::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("Wobble"), std::string::npos) << e.what();
  }
}

}  // namespace
