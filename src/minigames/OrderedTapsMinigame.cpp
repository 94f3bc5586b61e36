/*
 * Runs a tapping game from the delayed appearance of its buttons to a single win or loss. A tap
 * enters through ButtonHit, which marks the button, applies the order rule and, without an end
 * button, goes on to CheckCompletion; with one, that check waits for EndButton_OnTap. The hit
 * flags on the buttons carry the progress, so ResetGame must clear them before another play.
 */
#include "src/minigames/OrderedTapsMinigame.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

void OrderedTapsMinigame::StartMinigame() {
  MiniGameBase::StartMinigame();
  StartRoutine(showButtonsAfterDelay());
}

engine::Routine OrderedTapsMinigame::showButtonsAfterDelay() {
  // This is the same delay the base start uses before it accepts input, so buttons do not appear
  // long before they work.
  co_await engine::WaitForSeconds(delayToStartTimer);
  engine::Log::Info("Showing buttons");
  if (orderType == ButtonOrderType::OneByOne) {
    for (auto& b : buttons)
      if (b) b->Hide();
    // Only the first button opens the sequence; each later one is shown by the hit on the button
    // before it.
    if (!buttons.empty() && buttons.front()) buttons.front()->Show();
  } else {
    for (auto& b : buttons)
      if (b) b->Show();
  }
}

OrderedButton* OrderedTapsMinigame::Linked(OrderedButtonBase& button) {
  auto* linked = dynamic_cast<OrderedButton*>(&button);
  if (!linked)
    engine::Log::Error("OrderedTapsMinigame: " + button.gameObject().Path() +
                       " is not an OrderedButton, so its order links are missing");
  return linked;
}

void OrderedTapsMinigame::ButtonHit(OrderedButtonBase& hitButton) {
  if (!AcceptsInput() || hitButton.hit) return;
  // Set before the rules run, so a second tap on the same button is refused at the top.
  hitButton.hit = true;
  if (hitButton.hideOnHit) hitButton.Hide();
  if (hitButton.failOnPress) {
    HitFailButton();
    return;
  }
  OrderedButton* linked = Linked(hitButton);
  if (orderType == ButtonOrderType::AllAvailable_Order) {
    // If the third button is tapped while the second is not hit, the game fails. A button without
    // a previousButton may be tapped at any time.
    if (linked && linked->previousButton && !linked->previousButton->hit) HitFailButton();
  } else {
    hitButton.Hide();
    if (linked && linked->nextButton) linked->nextButton->Show();
  }
  if (!endsWithButton) CheckCompletion();
}

void OrderedTapsMinigame::CheckCompletion() {
  if (gameOver) return;
  allButtonsHit_ = true;
  for (auto& ref : buttons) {
    OrderedButtonBase* b = ref.Get();
    if (!b) continue;
    // Without an end button, traps are left out of the count, since hitting one has already failed
    // the game.
    if (!endsWithButton && !b->failOnPress && !b->hit) allButtonsHit_ = false;
    // With an end button, inactive buttons and those marked failOnSubmit need not be hit.
    if (endsWithButton && b->gameObject().ActiveInHierarchy() && !b->failOnSubmit && !b->hit) allButtonsHit_ = false;
    if (b->hit && b->failOnSubmit) {
      allButtonsHit_ = false;
      HitFailButton();
      return;
    }
  }
  if (allButtonsHit_) WinMinigame(SuccessTypes::COMPLETED);
  // An incomplete set loses only on submission. With two of three buttons hit, the end button
  // fails the game, while without one the game waits for the third tap.
  if (endsWithButton && !allButtonsHit_) FailMinigame(FailTypes::WRONG_BUTTON);
}

void OrderedTapsMinigame::EndButton_OnTap() {
  // The end button is input like any other: refused during the start delay.
  if (!AcceptsInput()) return;
  CheckCompletion();
}

void OrderedTapsMinigame::HitFailButton() {
  engine::Log::Info("Hit Fail Button");
  // The guard comes before the report because reporting closes input; a repeated call then neither
  // reports nor hides again.
  if (!AcceptsInput()) return;
  engine::Log::Info("Got here");
  FailMinigame(FailTypes::WRONG_BUTTON);
  for (auto& b : buttons)
    if (b) b->Hide();
}

void OrderedTapsMinigame::LockButtonsForStage(bool locked, OrderedButtonBase* staged) {
  // Unlocking leaves buttons already hit disabled, so only the remaining ones respond.
  for (auto& b : buttons)
    if (b)
      if (auto* widget = b->gameObject().GetComponent<engine::Button>()) widget->interactable = !locked && !b->hit;
  if (locked && staged && orderType == ButtonOrderType::OneByOne)
    if (OrderedButton* linked = Linked(*staged); linked && linked->nextButton) linked->nextButton->Show();
  if (!locked && !gameOver) engine::PlaySound("Sounds/Ready");
}

void OrderedTapsMinigame::ResetGame() {
  MiniGameBase::ResetGame();
  for (auto& b : buttons) {
    if (!b) continue;
    b->hit = false;
    b->Hide();
  }
  allButtonsHit_ = false;
}
