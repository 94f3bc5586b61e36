#pragma once
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/toolkit/UITweener.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Tints its object's UI graphic, sprite renderer or mesh material from `from` to `to`.
class TweenColor : public UITweener {
 public:
  Color from = Color::White();
  Color to = Color::White();

  /// White when the object has nothing coloured.
  [[nodiscard]] Color value();
  void SetValue(Color color);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  /// Starts a tint from the present colour to `color`.
  static TweenColor& Begin(GameObject& go, float duration, Color color) {
    return BeginTo<TweenColor>(go, duration, color);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) final;
  [[nodiscard]] TweenWrite FindWrite() override { return TweenWrite::Of(TweenWrite::Blend::ColorLerp, from, to, slot()); }

 private:
  /// The colour slot driven, looked up once; null when there is none.
  Color* slot();
  Ref<Graphic> graphic_;
  Ref<SpriteRenderer> sprite_;
  Ref<MeshRenderer> mesh_;
  bool cached_ = false;
};
ENGINE_REFLECTED(TweenColor);

}  // namespace engine
