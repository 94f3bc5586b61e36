#pragma once
// A tappable button of an ordered-tap minigame, and the kind that chains buttons into a sequence.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/toolkit/UITweener.h"

/// One button of an ordered-tap minigame: its flags, and how it is shown and hidden.
class OrderedButtonBase : public engine::Component {
 public:
  bool hit = false;
  bool failOnPress = false;
  bool failOnSubmit = false;
  bool hideOnHit = false;
  bool alwaysAvailable = false;
  int buttonNumber = 0;
  engine::Ref<engine::UITweener> showTween;

  /// Plays `showTween` forward, or activates the button's object when it has no tween.
  virtual void Show();
  /// Plays `showTween` in reverse, or deactivates the button's object when it has no tween.
  virtual void Hide();

  /// Tap handler for the scene's button wiring: hands this button to its minigame's `ButtonHit`.
  void Tapped();

 protected:
  void Awake() override;
  void Start() override;
};
ENGINE_REFLECTED(OrderedButtonBase);

/// A button that knows its neighbours in a sequence.
class OrderedButton : public OrderedButtonBase {
 public:
  engine::Ref<OrderedButton> previousButton;
  engine::Ref<OrderedButton> nextButton;
};
ENGINE_REFLECTED(OrderedButton);
