// Scene-file names of the UI components and records.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventCallback.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimation.h"

namespace engine {

// Each string is the key used in scene files and is bound to the member by pointer. A member can
// be renamed in C++ while its string stays; changing the string changes which saved entries match.
ENGINE_RECORD(EventCallback) {
  type.Field("target", &EventCallback::target);
  type.Field("method", &EventCallback::method);
}

ENGINE_COMPONENT(Canvas) {
  // Root canvases are drawn in ascending order of this value, so a canvas with 5 comes after one
  // with 0 and covers it.
  type.Field("sortingOrder", &Canvas::sortingOrder);
  type.Field("renderMode", &Canvas::renderMode);
}

ENGINE_COMPONENT(CanvasScaler) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution);
  type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

// These two entries are registered once, on the base. Image, RawImage, Text and UISprite name
// Graphic as their base and list just what they add.
ENGINE_COMPONENT(Graphic) {
  type.Field("color", &Graphic::color);
  type.Field("raycastTarget", &Graphic::raycastTarget);
}

ENGINE_COMPONENT_DERIVED(Image, Graphic) {
  type.Field("sprite", &Image::sprite);
  type.Field("imageType", &Image::type);  // "type" names the component in scene files
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("fillOrigin", &Image::fillOrigin);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillClockwise", &Image::fillClockwise);
  type.Field("preserveAspect", &Image::preserveAspect);
}

ENGINE_COMPONENT_DERIVED(RawImage, Graphic) {
  type.Field("texture", &RawImage::texture);
  type.Field("uvRect", &RawImage::uvRect);
  type.Field("cropToFill", &RawImage::cropToFill);
}

ENGINE_COMPONENT_DERIVED(Text, Graphic) {
  type.Field("text", &Text::text);
  type.Field("fontSize", &Text::fontSize);
  type.Field("alignment", &Text::alignment);
  type.Field("wrap", &Text::wrap);
  type.Field("bold", &Text::bold);
}

// The private slot_ has no entry because Draw fills it from the sprite path, so the path is what
// needs saving.
ENGINE_COMPONENT_DERIVED(UISprite, Graphic) {
  type.Field("sprite", &UISprite::sprite);
  type.Field("fillAmount", &UISprite::fillAmount);
  // Two things depend on this enum: its enumerator names are registered in UISprite.h, and Draw
  // casts the value to an integer fill method, so reordering the enumerators changes what is
  // drawn.
  type.Field("fillDirection", &UISprite::fillDirection);
  // For straight fills Draw turns this into the opposite origin (1 instead of 0); for radial fills
  // the origin stays 0 and the clockwise flag is cleared.
  type.Field("invert", &UISprite::invert);
}

// UISystem's walk combines these down the tree: alpha multiplies, so 0.5 inside 0.5 gives 0.25,
// and a false flag stays false for everything below unless a group with ignoreParentGroups starts
// afresh.
ENGINE_COMPONENT(CanvasGroup) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

ENGINE_COMPONENT(LayoutGroup) {
  type.Field("spacing", &LayoutGroup::spacing);
  type.Field("padding", &LayoutGroup::padding);
  type.Field("childAlignment", &LayoutGroup::childAlignment);
  type.Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth);
  type.Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}
// The empty bodies add no fields of their own; the registration is still needed to give each type
// its scene name, with the spacing and padding entries listed on LayoutGroup.
ENGINE_COMPONENT_DERIVED(HorizontalLayoutGroup, LayoutGroup) {}
ENGINE_COMPONENT_DERIVED(VerticalLayoutGroup, LayoutGroup) {}

ENGINE_COMPONENT(Button) {
  type.Field("interactable", &Button::interactable);
  type.Field("onClick", &Button::onClick);
  type.Field("onPressed", &Button::onPressed);
  type.Field("onReleased", &Button::onReleased);
  type.Field("targetGraphic", &Button::targetGraphic);
  type.Field("normalColor", &Button::normalColor);
  type.Field("pressedColor", &Button::pressedColor);
  type.Field("disabledColor", &Button::disabledColor);
}

ENGINE_COMPONENT(Slider) {
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("value", &Slider::value);
  type.Field("wholeNumbers", &Slider::wholeNumbers);
  type.Field("interactable", &Slider::interactable);
  type.Field("direction", &Slider::direction);
  type.Field("fillRect", &Slider::fillRect);
  type.Field("handleRect", &Slider::handleRect);
  type.Field("onValueChanged", &Slider::onValueChanged);
  // Method entries bind a member function to a name, so the string has to stay the same even if
  // the C++ function is renamed.
  type.Method("SetValue", &Slider::SetValue);
}

ENGINE_COMPONENT(InputField) {
  type.Field("text", &InputField::text);
  type.Field("contentType", &InputField::contentType);
  type.Field("characterLimit", &InputField::characterLimit);
  type.Field("interactable", &InputField::interactable);
  type.Field("placeholder", &InputField::placeholder);
  type.Field("textComponent", &InputField::textComponent);
  type.Field("onValueChanged", &InputField::onValueChanged);
  type.Field("onEndEdit", &InputField::onEndEdit);
  type.Field("focusedColor", &InputField::focusedColor);
  type.Method("SetText", &InputField::SetText);
}

// Only settings are registered. The playing flag, frame index and elapsed time are left out, so
// they begin at their member defaults: stopped, on frame 0.
ENGINE_COMPONENT(UISpriteAnimation) {
  type.Field("frames", &UISpriteAnimation::frames);
  type.Field("framesPerSecond", &UISpriteAnimation::framesPerSecond);
  type.Field("loop", &UISpriteAnimation::loop);
  type.Field("playOnStart", &UISpriteAnimation::playOnStart);
  type.Method("Play", &UISpriteAnimation::Play);
  type.Method("Pause", &UISpriteAnimation::Pause);
  type.Method("ResetToBeginning", &UISpriteAnimation::ResetToBeginning);
}

// Has no settings to save; registering it just makes the component known by name.
ENGINE_COMPONENT(SafeArea) {}

}  // namespace engine
