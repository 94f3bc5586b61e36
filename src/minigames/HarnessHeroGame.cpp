/*
 * Draws which harness parts are worn wrong, shows one object per part, and swaps a tapped wrong
 * part for its correct one in the middle of the worker's animation. StartMinigame fills the four
 * current objects; ButtonHit starts a routine that replaces one of them and only then passes the
 * tap to the ordered-tap base. inAnimation_ refuses further taps while that routine runs. A
 * button's index and its buttonNumber must name the same part, because the start uses the first
 * and the fix uses the second.
 */
#include "src/minigames/HarnessHeroGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "src/minigames/TradeAnimation.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// An empty list gives an empty reference, which Show skips. Range leaves out its upper bound, so
// three objects give index 0, 1 or 2.
engine::Ref<engine::GameObject> AnyOf(const std::vector<engine::Ref<engine::GameObject>>& list) {
  if (list.empty()) return {};
  return list[static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// Returns the stored reference itself so that callers can assign a new object to the part.
engine::Ref<engine::GameObject>& HarnessHeroGame::Current(int part) {
  switch (part) {
    case 0: return currentLegRActive_;
    case 1: return currentLegLActive_;
    case 2: return currentChestActive_;
    default: return currentBeltActive_;
  }
}

// The cast only lets this const getter share the switch in Current; nothing is changed through it.
engine::GameObject* HarnessHeroGame::CurrentPart(int part) const {
  return const_cast<HarnessHeroGame*>(this)->Current(part).Get();
}

engine::Ref<engine::GameObject> HarnessHeroGame::Correct(int part) const {
  switch (part) {
    case 0: return legRCorrect;
    case 1: return legLCorrect;
    case 2: return chestCorrect;
    default: return beltCorrect;
  }
}

// The tap area is the button's own: off, a finger or key cannot work it.
void HarnessHeroGame::SetTapArea(OrderedButtonBase& button, bool on) {
  if (auto* b = button.gameObject().GetComponent<engine::Button>()) b->interactable = on;
}

void HarnessHeroGame::StartMinigame() {
  OrderedTapsMinigame::StartMinigame();
  const float d = TradeAnimation::Difficulty();
  // The same factor slows the animation and stretches the waits, so they stay matched: at D 2 the
  // speed is 0.5 and 1.333 s becomes 2.666 s.
  TradeAnimation::SetSpeed(characterAnimator, 1 / d);
  animationDuration_ = baseAnimationDuration * d;
  for (auto& object : allObjects) Show(object, false);
  // Distinct parts from 0..3: more than four, or more than the buttons, could never all be drawn.
  const int most = std::min(4, static_cast<int>(buttons.size()));
  if (numProblemsInLevel > most || numProblemsInLevel < 0) {
    engine::Log::Error(gameObject().Path() + ": numProblemsInLevel " + std::to_string(numProblemsInLevel) +
                       " must be 0 to " + std::to_string(most) + "; using " + std::to_string(most));
    // Without the clamp the loop below would never end, since a fifth distinct part cannot be
    // drawn.
    numProblemsInLevel = std::clamp(numProblemsInLevel, 0, most);
  }
  std::vector<int> drawn;
  while (static_cast<int>(drawn.size()) < numProblemsInLevel) {
    const int part = engine::Random().Range(0, 4);
    // A repeated part is dropped and drawn again: 2, 2, 0 gives parts 2 and 0.
    if (std::find(drawn.begin(), drawn.end(), part) == drawn.end()) drawn.push_back(part);
  }
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    OrderedButtonBase* button = buttons[static_cast<std::size_t>(i)].Get();
    if (!button) continue;
    if (std::find(drawn.begin(), drawn.end(), i) != drawn.end()) {
      Current(i) = i == 0 ? AnyOf(legRProblems) : i == 1 ? AnyOf(legLProblems) : i == 2 ? AnyOf(chestProblems) : beltLoose;
    } else {
      // No tap can come for a part that is already right, so its hit flag is set here instead.
      SetTapArea(*button, false);
      button->hit = true;
      Current(i) = Correct(i);
    }
  }
  // Has to follow the hiding of allObjects, which would otherwise blank the drawn parts too.
  for (int part = 0; part < 4; ++part) Show(Current(part), true);
}

void HarnessHeroGame::ButtonHit(OrderedButtonBase& hitButton) {
  if (inAnimation_) return;
  // The animation state is found by the button object's name, so renaming that object breaks its
  // fix animation.
  if (characterAnimator) characterAnimator->Play(hitButton.gameObject().name);
  StartRoutine(WaitForAnimationFinish(engine::Ref(hitButton)));
}

engine::Routine HarnessHeroGame::WaitForAnimationFinish(engine::Ref<OrderedButtonBase> button) {
  inAnimation_ = true;
  LockButtonsForStage(true);
  // At 1.333 s the swap comes after about 0.67 s and the tap counts about 0.67 s later. The button
  // is tested again after each wait because it may be gone by then.
  co_await engine::WaitForSeconds(animationDuration_ * 0.5f);
  if (!button) co_return;
  const int part = std::clamp(button->buttonNumber, 0, 3);
  Show(Current(part), false);
  Current(part) = Correct(part);
  Show(Current(part), true);
  co_await engine::WaitForSeconds(animationDuration_ * 0.5f);
  if (button) OrderedTapsMinigame::ButtonHit(*button);
  inAnimation_ = false;
  LockButtonsForStage(false);
}

void HarnessHeroGame::ResetGame() {
  OrderedTapsMinigame::ResetGame();
  // The next play may draw a part whose tap area this play switched off.
  for (auto& b : buttons)
    if (b) SetTapArea(*b, true);
}
