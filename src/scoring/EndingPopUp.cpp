/*
 * Slides a panel with one job's details in from topY and out to botY, using one position tween
 * whose ends are rewritten for each direction. The opener fills starNumber, iconSprite, heads and
 * texts first; ShowRoutine then copies them to the widgets, partly through SetUp. While the panel
 * is open the buttons are off and the score icons are shrunk, and HideRoutine brings both back.
 */
#include "src/scoring/EndingPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/toolkit/TweenerExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/localization/Localizer.h"
#include "src/scoring/EndScoreDisplayElement.h"

void EndingPopUp::SetUp() {
  if (iconImage) iconImage->sprite = iconSprite;
  // Slots beyond the end of heads are blanked so that nothing of the previous job stays; the text
  // fields below work alike.
  for (std::size_t i = 0; i < headLocations.size(); ++i)
    if (headLocations[i]) headLocations[i]->sprite = i < heads.size() ? heads[i] : std::string();
  for (std::size_t i = 0; i < textFields.size(); ++i)
    if (textFields[i]) textFields[i]->text = i < texts.size() ? Localizer::Translate(texts[i]) : std::string();
  from1 = {0, topY};
  from2 = {0, botY};
}

void EndingPopUp::SetButtonsActive(bool active) const {
  for (const auto& button : buttons)
    if (button) button->SetActive(active);
}

void EndingPopUp::ForEachIcon(bool grow) const {
  for (const auto& object : scoreObjects) {
    auto* element = object ? object->GetComponent<EndScoreDisplayElement>() : nullptr;
    if (!element || !element->iconScaleTween) continue;
    if (grow) element->iconScaleTween->PlayForward();
    else element->iconScaleTween->PlayReverse();
  }
}

void EndingPopUp::Show() { StartRoutine("ShowRoutine", ShowRoutine()); }

void EndingPopUp::Hide() { StartRoutine("HideRoutine", HideRoutine()); }

engine::Routine EndingPopUp::ShowRoutine() {
  SetUp();
  SetButtonsActive(false);
  if (closeBackground) closeBackground->SetActive(true);
  // With starNumber 2, images 0 and 1 are on and the rest off.
  for (std::size_t i = 0; i < starImages.size(); ++i)
    if (starImages[i]) starImages[i]->SetEnabled(static_cast<int>(i) < starNumber);
  // A count outside headlines leaves the previous headline in place. With the default list, 2
  // picks the third entry, "Pretty Good!".
  if (headLineText && starNumber >= 0 && starNumber < static_cast<int>(headlines.size()))
    headLineText->text = Localizer::Translate(headlines[static_cast<std::size_t>(starNumber)]);
  if (panelTweenShow) {
    panelTweenShow->from = {from1.x, from1.y, 0};
    panelTweenShow->to = {0, 0, 0};
    engine::UITweenerExtensions::PlayForward_FromBeginning(*panelTweenShow);
  }
  ForEachIcon(false);
  // Nothing follows; the wait just keeps the routine running while the panel slides in.
  co_await engine::WaitForSeconds(0.7f);
}

engine::Routine EndingPopUp::HideRoutine() {
  if (closeBackground) closeBackground->SetActive(false);
  if (panelTweenShow) {
    panelTweenShow->from = {0, 0, 0};
    // from2 is set in SetUp, so Hide needs an earlier ShowRoutine; before that it is still zero
    // and the panel would not move.
    panelTweenShow->to = {from2.x, from2.y, 0};
    engine::UITweenerExtensions::PlayForward_FromBeginning(*panelTweenShow);
  }
  // The icons and buttons return only after this wait, which gives the panel time to leave.
  co_await engine::WaitForSeconds(0.25f);
  ForEachIcon(true);
  SetButtonsActive(true);
}

ENGINE_COMPONENT(EndingPopUp) {
  type.Field("starNumber", &EndingPopUp::starNumber)
      .Field("headlines", &EndingPopUp::headlines)
      .Field("starImages", &EndingPopUp::starImages)
      .Field("headLocations", &EndingPopUp::headLocations)
      .Field("heads", &EndingPopUp::heads)
      .Field("texts", &EndingPopUp::texts)
      .Field("textFields", &EndingPopUp::textFields)
      .Field("headLineText", &EndingPopUp::headLineText)
      .Field("panelTweenShow", &EndingPopUp::panelTweenShow)
      .Field("scoreObjects", &EndingPopUp::scoreObjects)
      .Field("iconImage", &EndingPopUp::iconImage)
      .Field("iconSprite", &EndingPopUp::iconSprite)
      .Field("buttons", &EndingPopUp::buttons)
      .Field("closeBackground", &EndingPopUp::closeBackground)
      .Field("topY", &EndingPopUp::topY)
      .Field("botY", &EndingPopUp::botY);
  type.Method("Show", &EndingPopUp::Show).Method("Hide", &EndingPopUp::Hide).Method("SetStarNum", &EndingPopUp::SetStarNum);
}
