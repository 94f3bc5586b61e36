#include "src/minigames/OrderedButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "src/minigames/OrderedTapsMinigame.h"

void OrderedButtonBase::Awake() { showTween = gameObject().GetComponent<engine::UITweener>(); }

void OrderedButtonBase::Start() {
  if (alwaysAvailable) Show();
  else Hide();
}

void OrderedButtonBase::Show() {
  if (showTween) showTween->PlayForward();
  else gameObject().SetActive(true);
}

void OrderedButtonBase::Hide() {
  if (showTween) showTween->PlayReverse();
  else gameObject().SetActive(false);
}

void OrderedButtonBase::Tapped() {
  if (auto* minigame = gameObject().GetComponentInParent<OrderedTapsMinigame>()) minigame->ButtonHit(*this);
  else engine::Log::Error("OrderedButtonBase: " + gameObject().Path() + " is not inside an ordered-tap minigame");
}

ENGINE_COMPONENT(OrderedButtonBase) {
  type.Field("hit", &OrderedButtonBase::hit)
      .Field("failOnPress", &OrderedButtonBase::failOnPress)
      .Field("failOnSubmit", &OrderedButtonBase::failOnSubmit)
      .Field("hideOnHit", &OrderedButtonBase::hideOnHit)
      .Field("alwaysAvailable", &OrderedButtonBase::alwaysAvailable)
      .Field("buttonNumber", &OrderedButtonBase::buttonNumber)
      .Field("showTween", &OrderedButtonBase::showTween);
  type.Method("Show", &OrderedButtonBase::Show).Method("Hide", &OrderedButtonBase::Hide).Method("Tapped", &OrderedButtonBase::Tapped);
}

ENGINE_COMPONENT_DERIVED(OrderedButton, OrderedButtonBase) {
  type.Field("previousButton", &OrderedButton::previousButton).Field("nextButton", &OrderedButton::nextButton);
}
