#pragma once
// One job's bar on the score panel, with its three stars and the "+N" pop-up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Slider;
class Text;
class TweenAlpha;
class TweenScale;
class UISpriteAnimation;
}  // namespace engine
class TweenSlider;

/// Animates a job's bar, stars and score number.
class ScoreDisplayElement : public engine::Component {
 public:
  engine::Ref<engine::Slider> mainSlider;
  engine::Ref<TweenSlider> mainSliderTween;
  std::vector<engine::Ref<engine::TweenScale>> starTweens;
  std::vector<engine::Ref<engine::TweenScale>> starburstTweens;
  std::vector<bool> starAlreadyOn = {false, false, false};
  engine::Ref<engine::TweenScale> iconScaleTween;
  engine::Ref<engine::TweenScale> scoreIconTween;
  engine::Ref<engine::Text> scoreNumberLabel;
  engine::Ref<engine::Text> scoreNumberShadowLabel;
  engine::Ref<engine::Image> scoreNumberIcon;
  std::string goodScoreSprite;
  std::string badScoreSprite;
  engine::Ref<engine::TweenAlpha> upColorTween;
  engine::Ref<engine::TweenAlpha> downColorTween;
  engine::Ref<engine::TweenAlpha> starColorTween;
  engine::Ref<engine::UISpriteAnimation> failExplosion;

  /// Puts the flashes and pops back.
  void ResetTweens();
  /// Empty bar, no stars.
  void Reset();
  /// Moves the bar to `newSliderLevel`, shows "+scoreNumber" for a gain and lights a new star.
  engine::Routine UpdateScoreRoutine(float newSliderLevel, int scoreNumber, int starLevel);
  /// Lights star number `newStarLevel` when the score went up and it is not lit yet.
  engine::Routine UpdateStars(bool scoreUp, int newStarLevel);

  [[nodiscard]] float barValue() const;

 protected:
  void Start() override;

 private:
  [[nodiscard]] bool StarLit(int number) const;
};
ENGINE_REFLECTED(ScoreDisplayElement);
