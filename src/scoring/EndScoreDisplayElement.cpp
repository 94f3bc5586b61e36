/*
 * Runs one job's icon and stars through scale tweens, forward to show and in reverse to hide. Show
 * stores the star count, and ClickForMoreInfo later hands it to the pop-up, so a tap reports the
 * count of the last Show. ResetTweens leaves that count as it is.
 */
#include "src/scoring/EndScoreDisplayElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/toolkit/TweenScale.h"
#include "src/scoring/EndingPopUp.h"

void EndScoreDisplayElement::Show(int stars) {
  starNum = stars;
  if (iconScaleTween) iconScaleTween->PlayForward();
  // Stars are counted from 1 and tweens from 0: with 2 stars, indices 1 and 0 play. A count above
  // the number of tweens is cut to it, and 0 or less plays none.
  for (int i = std::min(stars, static_cast<int>(starTweens.size())) - 1; i >= 0; --i)
    if (starTweens[static_cast<std::size_t>(i)]) starTweens[static_cast<std::size_t>(i)]->PlayForward();
}

void EndScoreDisplayElement::ReShow() {
  if (iconScaleTween) iconScaleTween->PlayForward();
}

void EndScoreDisplayElement::Hide() {
  if (iconScaleTween) iconScaleTween->PlayReverse();
}

void EndScoreDisplayElement::ResetTweens() {
  if (iconScaleTween) iconScaleTween->PlayReverse();
  for (const auto& star : starTweens)
    if (star) star->PlayReverse();
}

void EndScoreDisplayElement::ClickForMoreInfo() {
  EndingPopUp* popUp = pop.Get();
  if (!popUp) return;
  popUp->starNumber = starNum;
  popUp->iconSprite = iconImage;
  popUp->heads = faceImages;
  popUp->texts = showText;
  // The fields must be filled by now, since ShowRoutine reads them through SetUp.
  popUp->StartRoutine("ShowRoutine", popUp->ShowRoutine());
}

ENGINE_COMPONENT(EndScoreDisplayElement) {
  type.Field("starTweens", &EndScoreDisplayElement::starTweens)
      .Field("iconScaleTween", &EndScoreDisplayElement::iconScaleTween)
      .Field("pop", &EndScoreDisplayElement::pop)
      .Field("starNum", &EndScoreDisplayElement::starNum)
      .Field("faceImages", &EndScoreDisplayElement::faceImages)
      .Field("showText", &EndScoreDisplayElement::showText)
      .Field("iconImage", &EndScoreDisplayElement::iconImage);
  type.Method("Show", &EndScoreDisplayElement::Show)
      .Method("ReShow", &EndScoreDisplayElement::ReShow)
      .Method("Hide", &EndScoreDisplayElement::Hide)
      .Method("ResetTweens", &EndScoreDisplayElement::ResetTweens)
      .Method("ClickForMoreInfo", &EndScoreDisplayElement::ClickForMoreInfo);
}
