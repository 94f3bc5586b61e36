#pragma once
// Minigames where the player taps a set of buttons: in any order, in a fixed order, or one after
// another as each appears; traps fail at once, and an end button can settle the result.
#include <vector>

#include "engine/core/Object.h"
#include "src/minigames/MiniGameBase.h"
#include "src/minigames/OrderedButtonBase.h"

/// How the buttons are offered and must be tapped.
enum class ButtonOrderType : std::int32_t { AllAvialable_NoOrder = 0, AllAvailable_Order = 1, OneByOne = 2 };
ENGINE_ENUM(ButtonOrderType, AllAvialable_NoOrder, AllAvailable_Order, OneByOne)

/// The ordered-tap kind; trade variants override `ButtonHit` and the start and reset steps.
class OrderedTapsMinigame : public MiniGameBase {
 public:
  std::vector<engine::Ref<OrderedButtonBase>> buttons;
  ButtonOrderType orderType = ButtonOrderType::AllAvialable_NoOrder;
  bool endsWithButton = false;

  /// The base start, then the buttons appear after `delayToStartTimer`.
  void StartMinigame() override;
  /// The base reset, then every button back to not hit and hidden.
  void ResetGame() override;
  /// A wrong tap: `WRONG_BUTTON` and every button hidden.
  virtual void HitFailButton();
  /// Applies the order rules to a tapped button and judges completion when no end button is used.
  virtual void ButtonHit(OrderedButtonBase& hitButton);
  /// The end button: judges completion.
  void EndButton_OnTap();

  [[nodiscard]] bool allButtonsHit() const { return allButtonsHit_; }
  /// Whether a stage of the work is playing, so that a tap now would be ignored.
  [[nodiscard]] virtual bool inStage() const { return false; }
  /// While a stage plays every button is locked: dimmed, and neither a tap nor a key works it, so
  /// a player sees why a press then does not count. After it the buttons not yet hit work again.
  /// One by one, the button after `staged` comes up locked as the stage begins, since otherwise
  /// nothing would be on screen to show the lock or where the next tap goes.
  void LockButtonsForStage(bool locked, OrderedButtonBase* staged = nullptr);
  /// Whether waiting too long between taps fails the game (a wrong-button failure).
  [[nodiscard]] virtual bool failsWhenSlow() const { return false; }

 protected:
  engine::Routine showButtonsAfterDelay();

 private:
  void CheckCompletion();
  [[nodiscard]] static OrderedButton* Linked(OrderedButtonBase& button);

  bool allButtonsHit_ = false;
};
ENGINE_REFLECTED(OrderedTapsMinigame);
