/*
 * Drives buttons, sliders, input fields and callback lists on a headless canvas and checks their
 * state, tints and callbacks. Touches, keys and text are injected into the world's input and take
 * effect when the world is stepped, which the helpers do after injecting. Touch points are written
 * relative to the screen's centre and converted by Screen. The slider and input field fixtures
 * build one widget each and collect what it reports in a vector, so tests can check that a
 * callback came once, and not merely that it came.
 */
#include <gtest/gtest.h>

#include <optional>

#include "UITestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

using WidgetTest = UITest;

TEST_F(WidgetTest, AButtonReportsPressReleaseAndClickOnlyWhileInteractable) {
  Image& image = Box("Button", {0, 0}, {100, 50});
  Button& button = image.gameObject().AddComponent<Button>();
  button.targetGraphic = &image;
  std::vector<std::string> calls;
  button.onPressed.AddListener([&] { calls.push_back("pressed"); });
  button.onReleased.AddListener([&] { calls.push_back("released"); });
  button.onClick.AddListener([&] { calls.push_back("click"); });

  Press(Screen({0, 0}));
  EXPECT_EQ(image.stateTint, button.pressedColor);
  Release(Screen({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "released", "click"}));
  EXPECT_EQ(image.stateTint, button.normalColor);

  calls.clear();
  Press(Screen({0, 0}));
  // The button reaches 50 to each side of the centre, so 150 is well outside it: the release is
  // still reported, but no click.
  Release(Screen({150, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "released"})) << "lifted away from the button";

  calls.clear();
  button.interactable = false;
  Tap(Screen({0, 0}));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(image.stateTint, button.disabledColor);

  // The button's own switch goes back on first, so only the group can be what silences it here.
  button.interactable = true;
  image.gameObject().AddComponent<CanvasGroup>().interactable = false;
  Tap(Screen({0, 0}));
  EXPECT_TRUE(calls.empty()) << "inside a group that is not interactable";
}

// targetGraphic stays unset, so the button has to look for a graphic on its own object, and keep
// looking: one arrives after the button, is destroyed and is then replaced.
TEST_F(WidgetTest, AButtonWithoutTargetTintsTheGraphicItsObjectHasNow) {
  GameObject& go = Ui("Button", {0, 0}, {100, 50});
  Button& button = go.AddComponent<Button>();
  button.interactable = false;
  Step();  // no graphic yet: nothing to tint
  Image& late = go.AddComponent<Image>();
  Step();
  EXPECT_EQ(late.stateTint, button.disabledColor) << "a graphic added after the button";

  Destroy(late);
  Step();
  Image& replacement = go.AddComponent<Image>();
  button.interactable = true;
  Step();
  EXPECT_EQ(replacement.stateTint, button.normalColor) << "the graphic that took the destroyed one's place";
}

TEST_F(WidgetTest, AButtonsLabelChildPassesTheTapToTheButton) {
  Button& button = Box("Button", {0, 0}, {100, 50}).gameObject().AddComponent<Button>();
  // The label covers the whole button, so the tap lands on both, and the click has to reach the
  // parent exactly once.
  Text& label = Ui("Label", {0, 0}, {100, 50}, &button.gameObject()).AddComponent<Text>();
  label.raycastTarget = true;  // even a label that catches touches belongs to its button
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

class SliderTest : public UITest {
 protected:
  // The slider is 200 wide and centred, so canvas x from -100 to 100 covers its whole length: a
  // touch at 50 is (50 + 100) / 200 = 0.75 of the way along.
  SliderTest() {
    GameObject& go = Box("Slider", {0, 0}, {200, 20}).gameObject();
    slider = &go.AddComponent<Slider>();
    slider->fillRect = &Box("Fill", {0, 0}, {0, 0}, &go).gameObject();
    slider->handleRect = &Box("Handle", {0, 0}, {10, 0}, &go).gameObject();
    slider->onValueChanged.AddListener([this](const float& v) { reported.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> reported;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheSliderAndMoveFillAndHandle) {
  Press(Screen({50, 0}));  // three quarters along
  EXPECT_NEAR(slider->value, 0.75f, 1e-4f);
  MoveTo(Screen({-50, 0}));
  Release(Screen({-50, 0}));
  EXPECT_NEAR(slider->value, 0.25f, 1e-4f);
  // One report for the press at 0.75 and one for the move to 0.25; the release at the same point
  // adds none.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(slider->fillRect->transform.rect->anchorMax, (Vector2{0.25f, 1}));
  EXPECT_EQ(slider->handleRect->transform.rect->anchorMin, (Vector2{0.25f, 0}));
  MoveTo(Screen({500, 0}));  // a move after the lift changes nothing
  EXPECT_NEAR(slider->value, 0.25f, 1e-4f);
}

TEST_F(SliderTest, ValuesAreClampedRoundedAndOnlyReportedWhenTheyChange) {
  struct Case {
    float minValue, maxValue;
    bool wholeNumbers;
    SliderDirection direction;
    float set;
    float expected;
  };
  // The fourth case has its minimum above its maximum, and 3 must still count as lying between 5
  // and 1. In the third, 7.6 rounds to the whole number 8.
  for (const Case& c : {Case{0, 1, false, SliderDirection::LeftToRight, 2, 1}, Case{0, 1, false, SliderDirection::LeftToRight, -1, 0},
                        Case{0, 10, true, SliderDirection::LeftToRight, 7.6f, 8}, Case{5, 1, false, SliderDirection::LeftToRight, 3, 3},
                        Case{-2, 2, false, SliderDirection::RightToLeft, 1.5f, 1.5f}}) {
    slider->minValue = c.minValue;
    slider->maxValue = c.maxValue;
    slider->wholeNumbers = c.wholeNumbers;
    slider->direction = c.direction;
    // Starts each case from 0 without a report. That is why -1, clamped to 0, is no change and is
    // expected to report nothing, while the other cases report once.
    slider->SetValueWithoutNotify(0);
    reported.clear();
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value, c.expected) << c.set;
    // Setting the same value again must not add a second report.
    slider->SetValue(c.set);
    EXPECT_EQ(reported.size(), c.expected == 0 ? 0u : 1u) << "reported once: " << c.set;
  }
  // The last case leaves wholeNumbers off, which a result of 0.25 needs. The touch at 50 is 50
  // short of the right end, and 50 / 200 = 0.25.
  slider->direction = SliderDirection::RightToLeft;
  slider->minValue = 0;
  slider->maxValue = 1;
  Press(Screen({50, 0}));
  EXPECT_NEAR(slider->value, 0.25f, 1e-4f) << "right to left counts from the right end";
}

TEST_F(SliderTest, ADisabledOrLockedSliderIgnoresTouches) {
  slider->interactable = false;
  Tap(Screen({50, 0}));
  EXPECT_EQ(slider->value, 0);
  // Interactable again before the component is disabled, so each of the two locks is tried alone.
  slider->interactable = true;
  slider->SetEnabled(false);
  Tap(Screen({50, 0}));
  EXPECT_EQ(slider->value, 0);
  EXPECT_TRUE(reported.empty());
}

class InputFieldTest : public UITest {
 protected:
  InputFieldTest() {
    GameObject& go = Box("Field", {0, 50}, {200, 40}).gameObject();
    field = &go.AddComponent<InputField>();
    shown = &Ui("Text", {0, 0}, {200, 40}, &go).AddComponent<Text>();
    hint = &Ui("Hint", {0, 0}, {200, 40}, &go).AddComponent<Text>();
    field->textComponent = shown;
    field->placeholder = hint;
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    // Gives taps away from the field something to land on: it spans y from -100 to -60, while the
    // field spans 30 to 70.
    Box("Elsewhere", {0, -80}, {100, 40});
  }
  // Tearing the world down ends a focused edit; end it while `ended` still exists.
  ~InputFieldTest() override { field->DeactivateInputField(); }
  void Type(const std::string& text) {
    input().InjectText(text);
    Step();
  }
  // Press and release are both injected before a frame runs; the two frames leave one for each.
  void Key(engine::Key key) {
    input().InjectKey(key, true);
    input().InjectKey(key, false);
    Step(2);
  }
  InputField* field = nullptr;
  Text* shown = nullptr;
  Text* hint = nullptr;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapFocusesTheFieldWhichThenTakesTypingUntilReturn) {
  Type("ignored");
  EXPECT_EQ(field->text, "") << "not focused yet";
  Tap(Screen({0, 50}));
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->gameObject().GetComponent<Image>()->stateTint, field->focusedColor) << "the focus shows";
  Type("Ada");
  Type(" Lovelacé");
  // The accented last letter is two bytes in UTF-8, and one backspace has to remove it whole.
  Key(engine::Key::Backspace);
  EXPECT_EQ(field->text, "Ada Lovelac");
  EXPECT_EQ(shown->text, "Ada Lovelac");
  EXPECT_FALSE(hint->enabled());
  Key(engine::Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->gameObject().GetComponent<Image>()->stateTint, Color::White());
  EXPECT_EQ(ended, std::vector<std::string>{"Ada Lovelac"});
  Type("more");
  EXPECT_EQ(field->text, "Ada Lovelac");
}

TEST_F(InputFieldTest, ATapOnAPrefilledFieldSelectsItsTextSoTypingReplacesIt) {
  struct Case {
    const char* name;
    std::optional<engine::Key> key;
    std::string typed;
    std::string kept;
  };
  // The first key or text after the tap decides what becomes of the selection. Typing replaces it
  // and Backspace deletes it, while the arrow only drops it with the caret at the end, so the
  // typed ending is appended.
  const Case cases[] = {{"typing replaces", std::nullopt, "bob@example.com", "bob@example.com"},
                        {"backspace clears", engine::Key::Backspace, "", ""},
                        {"an arrow keeps the text", engine::Key::Right, ".uk", "ann@example.com.uk"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetText("ann@example.com");
    Tap(Screen({0, 50}));
    EXPECT_TRUE(field->isAllSelected());
    if (c.key) Key(*c.key);
    if (!c.typed.empty()) Type(c.typed);
    EXPECT_EQ(field->text, c.kept);
    EXPECT_FALSE(field->isAllSelected());
    // Ends the edit, so that the next case taps a field without focus and gets a fresh selection.
    Tap(Screen({0, -80}));
  }
}

TEST_F(InputFieldTest, QuickBackspacesThenTypingKeepWhatWasTypedAfterThem) {
  Tap(Screen({0, 50}));
  // Three backspaces for two letters: the third finds the field empty and must do no harm. Were
  // the new letters taken before the backspaces, "xyAB" would shrink to "x".
  Type("xy");
  // Everything lands before one frame starts, in the order a quick typist makes it.
  for (int i = 0; i < 3; ++i) {
    input().InjectKey(engine::Key::Backspace, true);
    input().InjectKey(engine::Key::Backspace, false);
  }
  for (const char* letter : {"A", "B"}) {
    input().InjectKey(engine::KeyFromName(letter), true);
    input().InjectText(letter);
    input().InjectKey(engine::KeyFromName(letter), false);
  }
  // Twelve events were injected, six for the backspaces and six for the letters, so twelve frames
  // suffice even at one event per frame.
  Step(12);
  EXPECT_EQ(field->text, "AB");
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
  Tap(Screen({0, 50}));
  Type("x");
  Tap(Screen({0, -80}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"x"});
}

TEST_F(InputFieldTest, ContentTypesAndLimitsShapeWhatIsKeptAndShown) {
  struct Case {
    ContentType type;
    int limit;
    std::string typed;
    std::string kept;
    std::string shown;
  };
  // Limits and bullets go by characters, not bytes: the password is seven bytes but shows six
  // bullets, and a limit of 2 keeps two accented letters, four bytes. A limit of 0 means no limit.
  // Number drops letters but keeps a minus sign even at the end, and Standard drops line breaks
  // and tabs.
  for (const Case& c : {Case{ContentType::Password, 0, "s3cr\xC3\xA9t", "s3cr\xC3\xA9t", "\u2022\u2022\u2022\u2022\u2022\u2022"},
                        Case{ContentType::Number, 0, "12a.5-x", "12.5-", "12.5-"},
                        Case{ContentType::Email, 0, "a b@c.d", "ab@c.d", "ab@c.d"},
                        Case{ContentType::Standard, 3, "abcdef", "abc", "abc"},
                        Case{ContentType::Standard, 2, "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"},
                        Case{ContentType::Standard, 0, "one\ntwo\t", "onetwo", "onetwo"}}) {
    field->contentType = c.type;
    field->characterLimit = c.limit;
    // Empties the field under the new type and limit, so nothing of the previous case is left when
    // the text is set.
    field->SetText("");
    field->SetText(c.typed);
    Step();
    EXPECT_EQ(field->text, c.kept) << c.typed;
    EXPECT_EQ(shown->text, c.shown) << c.typed;
  }
}

TEST_F(InputFieldTest, ALockedFieldCannotBeFocused) {
  field->interactable = false;
  Tap(Screen({0, 50}));
  EXPECT_FALSE(field->isFocused());
}

TEST_F(WidgetTest, CallbackListsSendNamedMessagesToTheirTargetsThenCallListeners) {
  GameObject& target = world.CreateObject("Target");
  auto& recorder = target.AddComponent<TouchRecorder>();
  EventCallbackList list;
  list.calls = {{&target, "OnClick"}, {&target, "OnDragEnd"}};
  int listened = 0;
  list.AddListener([&] { ++listened; });
  list.Invoke();
  EXPECT_EQ(recorder.received, (std::vector<std::string>{"OnClick", "OnDragEnd"}));
  EXPECT_EQ(listened, 1);

  LogCapture log;
  // Replaces the targets but not the listener. Neither bad entry may stop the list: the second one
  // is still logged, and the listener still runs.
  list.calls = {{&target, "NoSuchHandler"}, {nullptr, "OnClick"}};
  list.Invoke();
  EXPECT_TRUE(log.Contains("Callback 'NoSuchHandler': no component of /Target handles it"));
  EXPECT_TRUE(log.Contains("Callback 'OnClick' has no target"));
  list.RemoveAllListeners();
  list.calls.clear();
  list.Invoke();
  // The first two calls of Invoke make up the 2; the third, with targets and listeners gone, adds
  // nothing.
  EXPECT_EQ(listened, 2);
}

}  // namespace
}  // namespace engine::testing
