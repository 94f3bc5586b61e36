#pragma once
#include "engine/toolkit/UITweener.h"
#include "engine/ui/UISprite.h"

/// Runs the fill amount of the object's toolkit sprite from `from` to `to`.
class TweenSpriteFill : public engine::UITweener {
 public:
  float from = 0;
  float to = 0;

  /// Starts a fill from `from` to `to`; shown at once when `duration` <= 0.
  static TweenSpriteFill& Begin(engine::GameObject& go, float duration, float from, float to);

 protected:
  void OnUpdate(float factor, bool isFinished) final;
  [[nodiscard]] engine::TweenWrite FindWrite() override;

 private:
  engine::UISprite* sprite();
  engine::Ref<engine::UISprite> mSprite;
  bool mCached = false;
};
ENGINE_REFLECTED(TweenSpriteFill);
