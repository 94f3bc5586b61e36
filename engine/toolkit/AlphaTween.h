#pragma once
// The fade both tween families share: from, to, and an alpha read and written through visuals
// looked up once.
#include "engine/core/GameObject.h"
#include "engine/toolkit/AlphaTarget.h"
#include "engine/toolkit/TweenWrite.h"

namespace engine {

/// A fade over tween base `Base`; kinds say which visuals they drive, in which order.
template <class Base>
class AlphaTween : public Base {
 public:
  float from = 1;
  float to = 1;

  /// The present alpha; 1 when the object has nothing transparent.
  [[nodiscard]] float value() { return target().Read(); }
  void SetValue(float alpha) { target().Write(alpha); }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  /// The object's visuals; asked once, so a visual added later is not seen.
  [[nodiscard]] virtual AlphaTarget LookUp() const = 0;
  /// The factor is clamped: an overshooting curve never takes the alpha past its ends.
  void OnUpdate(float factor, bool) final { SetValue(Lerp(from, to, factor)); }
  [[nodiscard]] TweenWrite FindWrite() override { return TweenWrite::Of(TweenWrite::Blend::FloatLerp, from, to, target().Slot()); }

 private:
  const AlphaTarget& target() {
    if (!cached_) {
      cached_ = true;
      target_ = LookUp();
    }
    return target_;
  }
  AlphaTarget target_;
  bool cached_ = false;
};

}  // namespace engine
