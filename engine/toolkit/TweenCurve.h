#pragma once
// A tween's shaping curve. The default identity line is recognised when the curve is set, so that
// shaping through it costs nothing per frame.
#include <utility>

#include "engine/animation/AnimationCurve.h"

namespace engine {

/// An animation curve applied to a tween's eased factor. Set it whole (it converts from an
/// AnimationCurve); it cannot be edited in place, so what it knows of itself stays true.
class TweenCurve {
 public:
  TweenCurve() : TweenCurve(AnimationCurve::Identity()) {}
  // Converts implicitly, so `tween.animationCurve = AnimationCurve::Linear(...)` reads naturally.
  TweenCurve(AnimationCurve curve)
      : passThrough_(curve.length() == 0 || curve == AnimationCurve::Identity()), curve_(std::move(curve)) {}

  [[nodiscard]] const AnimationCurve& curve() const { return curve_; }
  [[nodiscard]] int length() const { return curve_.length(); }
  /// `factor` through the curve (which may take it outside [0, 1]); a curve without keys, or the
  /// identity, leaves it as it is.
  [[nodiscard]] float Apply(float factor) const { return passThrough_ ? factor : curve_.Evaluate(factor); }
  bool operator==(const TweenCurve& other) const { return curve_ == other.curve_; }

 private:
  bool passThrough_;  // first: it is read every frame, the keys seldom
  AnimationCurve curve_;
};

/// Written and read as the animation curve it holds.
template <>
struct Codec<TweenCurve> {
  static void Read(TweenCurve& curve, const Json& json, ReadContext& context) {
    AnimationCurve read;
    ReadValue(read, json, context);
    curve = std::move(read);
  }
  static Json Write(const TweenCurve& curve) { return WriteValue(curve.curve()); }
};

}  // namespace engine
