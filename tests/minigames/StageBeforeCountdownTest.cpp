// Before the countdown brings a tap game's buttons in, its stage already shows where they will
// come up, so the player is not looking at an empty site while the time bar waits.
#include "engine/ui/Image.h"
#include "engine/ui/UISpriteAnimation.h"
#include "src/game/GameManager.h"
#include "src/minigames/OrderedTapsMinigame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

class StageBeforeCountdown : public MinigameFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  StageBeforeCountdown() { world.CreateObject("Manager").AddComponent<GameManager>(); }

  /// Whether a picture on the stage that is not `button` (nor part of it) is drawn over the
  /// button's centre. A sprite animation's picture does not count: it shows only while it plays.
  [[nodiscard]] bool SomethingDrawnAt(const OrderedButtonBase& button, const engine::GameObject& stage) {
    const auto place = engine::ScreenRectOf(button.gameObject());
    if (!place) return false;
    for (const engine::Image* image : stage.GetComponentsInChildren<engine::Image>()) {
      if (&image->gameObject() == &button.gameObject() || image->gameObject().transform.IsChildOf(button.transform()) ||
          image->gameObject().GetComponent<engine::UISpriteAnimation>())
        continue;
      const auto area = engine::ScreenRectOf(image->gameObject());
      if (image->isActiveAndEnabled() && image->color.a > 0.1f && area && area->Contains(place->Center())) return true;
    }
    return false;
  }
};

TEST_P(StageBeforeCountdown, EveryButtonsPlaceIsDrawnWhileTheStartWaits) {
  auto& m = Load<OrderedTapsMinigame>(GetParam());
  Step(2 * kFrame);
  m.ActivateGame();
  m.StartMinigame();
  Step(m.delayToStartTimer / 2);
  ASSERT_TRUE(m.dontAllowInteraction) << "still before the countdown";
  const engine::GameObject* stage = world.FindObject("/" + GetParam() + "/Canvas/Stage");
  ASSERT_NE(stage, nullptr);
  for (const auto& ref : m.buttons) {
    const OrderedButtonBase* button = ref.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject().ActiveInHierarchy()) << button->gameObject().name << " is already up";
    EXPECT_TRUE(SomethingDrawnAt(*button, *stage)) << button->gameObject().name << "'s place is empty";
  }
}

INSTANTIATE_TEST_SUITE_P(TapGames, StageBeforeCountdown,
                         ::testing::Values("RivetRow", "SurveyStakes", "DeckInspection", "PlanDrawing", "RebarTying",
                                           "MetalForming", "PlanPuzzle"),
                         [](const auto& info) { return info.param; });

}  // namespace
