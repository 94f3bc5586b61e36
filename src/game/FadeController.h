#pragma once
// A full-screen fader to black and back, with an optional title, blocking touches while dark.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class RawImage;
class Text;
class TweenAlpha;
}  // namespace engine

/// Fades the dark raw image on its object; the image catches touches while the screen is dark.
class FadeController : public engine::Component {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::TweenAlpha> titleTween;

  void SetToBlack();
  void FadeToBlack(float _duration);
  void FadeIn(float _duration);
  void FadeInWithTitle(float _duration, std::string title);

 protected:
  void Start() override;

 private:
  void fade(bool forward, float _duration);
  void BlockTouches(bool block) const;
  void UnblockTouchesAfter(float seconds);
  engine::Routine TitleRoutine(float _duration);

  engine::TweenAlpha* tweenAlpha = nullptr;
};
ENGINE_REFLECTED(FadeController);
