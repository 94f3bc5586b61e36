#pragma once
// The overlay's circular main button with the player's initials.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Quorvell::Venmark {
class TweenAlpha_VM;
class UITweener_VM;
}  // namespace Quorvell::Venmark

namespace Quorvell::Venmark::UI {

/// Pops in and out with its appear tween; touchable only while it is meant to be seen.
class VenmarkButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _buttonImage;
  engine::Ref<engine::Text> _initialsText;
  engine::Ref<TweenAlpha_VM> _initialsTween;
  /// Played forward for "LoginButtonAppear", back for "LoginButtonDisappear".
  engine::Ref<UITweener_VM> _appearTween;

  void SetTouchable(bool touchable);
  void SetInitialsText(const std::string& initials);
  void ShowInitials();
  void HideInitials();
  /// Plays the appear animation once; makes the button touchable every time.
  void PlayAppearAnimation();
  /// Plays the disappear animation and fades the initials when visible; untouchable every time.
  void PlayDisappearAnimation();
  [[nodiscard]] bool isVisible() const { return visible; }

 private:
  bool visible = false;
};
ENGINE_REFLECTED(VenmarkButton);

}  // namespace Quorvell::Venmark::UI
