/*
 * Plays one job's result as a sequence: the "+N" pop-up for a gain, the icon pop, the bar movement
 * with a colour flash, and last a newly earned star. UpdateScoreRoutine drives the sequence and
 * hands over to UpdateStars, while starAlreadyOn remembers which stars have been played so that
 * none repeats before Reset. The caller supplies the bar level and star level; no score is worked
 * out here. The widgets are optional, and a missing one skips its own part.
 */
#include "src/scoring/ScoreDisplayElement.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/toolkit/TweenerExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISpriteAnimation.h"
#include "src/tween/TweenSlider.h"

namespace {

void PlayFromStart(const engine::Ref<engine::TweenScale>& tween) {
  if (tween) engine::UITweenerExtensions::PlayForward_FromBeginning(*tween);
}

float DurationOf(const engine::Ref<engine::TweenScale>& tween) { return tween ? tween->duration : 0; }

}  // namespace

void ScoreDisplayElement::Start() {
  if (mainSlider) mainSlider->SetValue(0);
  ResetTweens();
}

float ScoreDisplayElement::barValue() const { return mainSlider ? mainSlider->value : 0; }

// Star numbers count from 1. Number 0 becomes -1, which wraps to a huge unsigned index, so the
// single upper bound check also answers false for it.
bool ScoreDisplayElement::StarLit(int number) const {
  const auto index = static_cast<std::size_t>(number - 1);
  return index < starAlreadyOn.size() && starAlreadyOn[index];
}

engine::Routine ScoreDisplayElement::UpdateScoreRoutine(float newSliderLevel, int scoreNumber, int starLevel) {
  TweenSlider* bar = mainSliderTween.Get();
  if (bar) {
    // The bar starts from where the slider stands now, so a bar at 0.33 that is sent to 0.67 moves
    // on from there instead of refilling from empty.
    bar->from = barValue();
    bar->to = newSliderLevel;
  }
  // A loss arrives as a negative number, for example -5, and shows no number pop-up.
  if (scoreNumber > 0) {
    const std::string label = "+" + std::to_string(scoreNumber);
    if (scoreNumberLabel) scoreNumberLabel->text = label;
    if (scoreNumberShadowLabel) scoreNumberShadowLabel->text = label;
    if (scoreNumberIcon) scoreNumberIcon->sprite = goodScoreSprite;
    PlayFromStart(scoreIconTween);
    // Waits 0.2 seconds less than the tween lasts, so the next step overlaps its end. The icon and
    // bar waits below overlap in the same way.
    co_await engine::WaitForSeconds(DurationOf(scoreIconTween) - 0.2f);
  }
  PlayFromStart(iconScaleTween);
  co_await engine::WaitForSeconds(DurationOf(iconScaleTween) - 0.2f);
  // An unchanged level, such as a full bar gaining more points or an empty one losing some, plays
  // no flash, fill or sound.
  if (bar && bar->from != bar->to) {
    // A star about to be earned takes priority over the plain gain and loss colours. This relies
    // on UpdateStars running afterwards, since it marks the star as lit.
    engine::TweenAlpha* flash = starLevel >= 1 && !StarLit(starLevel) ? starColorTween.Get()
                                : scoreNumber > 0                     ? upColorTween.Get()
                                                                      : downColorTween.Get();
    if (flash) flash->PlayForward();
    engine::UITweenerExtensions::PlayForward_FromBeginning(*bar);
    engine::PlaySound("Sounds/JobFill");
    co_await engine::WaitForSeconds(bar->duration - 0.1f);
  }
  co_await UpdateStars(scoreNumber > 0, starLevel);
}

engine::Routine ScoreDisplayElement::UpdateStars(bool scoreUp, int newStarLevel) {
  // The range check also guards the write to starAlreadyOn below. Just the star numbered
  // newStarLevel is lit: going straight from level 0 to 2 would play star 2 and leave star 1 dark.
  if (scoreUp && newStarLevel >= 1 && newStarLevel <= static_cast<int>(starAlreadyOn.size()) && !StarLit(newStarLevel)) {
    const auto index = static_cast<std::size_t>(newStarLevel - 1);
    if (index < starTweens.size()) PlayFromStart(starTweens[index]);
    if (index < starburstTweens.size()) PlayFromStart(starburstTweens[index]);
    engine::PlaySound("Sounds/Star");
    // Marked before the wait, so a routine stopped during the pause still leaves the star recorded
    // as lit.
    starAlreadyOn[index] = true;
    co_await engine::WaitForSeconds(0.7f);
  }
  co_await engine::NextFrame();
}

// Leaves the bar and the stars alone, so hiding the panel between results keeps the progress
// shown; Reset clears those too.
void ScoreDisplayElement::ResetTweens() {
  for (const auto* tween : {&iconScaleTween, &scoreIconTween})
    if (*tween) (*tween)->PlayReverse();
  for (const auto* tween : {&upColorTween, &downColorTween, &starColorTween})
    if (*tween) (*tween)->PlayReverse();
}

void ScoreDisplayElement::Reset() {
  if (mainSlider) mainSlider->SetValue(0);
  ResetTweens();
  for (std::size_t i = 0; i < starAlreadyOn.size(); ++i) {
    // Stars are shrunk to nothing directly instead of by a reversed tween, so they vanish at once.
    for (const auto* tweens : {&starTweens, &starburstTweens})
      if (i < tweens->size() && (*tweens)[i]) (*tweens)[i]->transform().localScale = {0, 0, 0};
    starAlreadyOn[i] = false;
  }
  if (mainSliderTween) {
    // The start value must be zero before the tween is rewound, because it still holds the level
    // from which the last movement began.
    mainSliderTween->from = 0;
    mainSliderTween->ResetToBeginning();
  }
}

ENGINE_COMPONENT(ScoreDisplayElement) {
  type.Field("mainSlider", &ScoreDisplayElement::mainSlider)
      .Field("mainSliderTween", &ScoreDisplayElement::mainSliderTween)
      .Field("starTweens", &ScoreDisplayElement::starTweens)
      .Field("starburstTweens", &ScoreDisplayElement::starburstTweens)
      .Field("starAlreadyOn", &ScoreDisplayElement::starAlreadyOn)
      .Field("iconScaleTween", &ScoreDisplayElement::iconScaleTween)
      .Field("scoreIconTween", &ScoreDisplayElement::scoreIconTween)
      .Field("scoreNumberLabel", &ScoreDisplayElement::scoreNumberLabel)
      .Field("scoreNumberShadowLabel", &ScoreDisplayElement::scoreNumberShadowLabel)
      .Field("scoreNumberIcon", &ScoreDisplayElement::scoreNumberIcon)
      .Field("goodScoreSprite", &ScoreDisplayElement::goodScoreSprite)
      .Field("badScoreSprite", &ScoreDisplayElement::badScoreSprite)
      .Field("upColorTween", &ScoreDisplayElement::upColorTween)
      .Field("downColorTween", &ScoreDisplayElement::downColorTween)
      .Field("starColorTween", &ScoreDisplayElement::starColorTween)
      .Field("failExplosion", &ScoreDisplayElement::failExplosion);
  type.Method("ResetTweens", &ScoreDisplayElement::ResetTweens).Method("Reset", &ScoreDisplayElement::Reset);
}
