/*
 * Keeps one flag, visible, that decides whether the appear tween runs, so repeated calls in the
 * same direction don't restart it. The flag flips when an animation starts, not when it ends.
 * Touch input is set on each call whatever the flag says. Appearing leaves the initials alone, so
 * the caller shows them with ShowInitials, while disappearing hides them too.
 */
#include "src/overlay/ui/VenmarkButton.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/tween/TweenAlpha_VM.h"

namespace Quorvell::Venmark::UI {

void VenmarkButton::SetTouchable(bool touchable) {
  // Both are switched, so a hidden button neither reacts nor stays a raycast target.
  if (_button) _button->interactable = touchable;
  if (_buttonImage) _buttonImage->raycastTarget = touchable;
}

void VenmarkButton::SetInitialsText(const std::string& initials) {
  if (_initialsText) _initialsText->text = initials;
}

void VenmarkButton::ShowInitials() {
  if (_initialsTween) _initialsTween->Play(true);
}

void VenmarkButton::HideInitials() {
  if (_initialsTween) _initialsTween->Play(false);
}

void VenmarkButton::PlayAppearAnimation() {
  if (!visible) {
    engine::Log::Debug("LoginButtonAppear");
    if (_appearTween) _appearTween->Play(true);
  }
  visible = true;
  SetTouchable(true);
}

void VenmarkButton::PlayDisappearAnimation() {
  if (visible) {
    engine::Log::Debug("LoginButtonDisappear");
    if (_appearTween) _appearTween->Play(false);
    HideInitials();
  }
  visible = false;
  SetTouchable(false);
}

ENGINE_COMPONENT(VenmarkButton) {
  type.Field("_button", &VenmarkButton::_button)
      .Field("_buttonImage", &VenmarkButton::_buttonImage)
      .Field("_initialsText", &VenmarkButton::_initialsText)
      .Field("_initialsTween", &VenmarkButton::_initialsTween)
      .Field("_appearTween", &VenmarkButton::_appearTween);
  type.Method("PlayAppearAnimation", &VenmarkButton::PlayAppearAnimation)
      .Method("PlayDisappearAnimation", &VenmarkButton::PlayDisappearAnimation);
}

}  // namespace Quorvell::Venmark::UI
