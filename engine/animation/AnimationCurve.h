#pragma once
// Animation curves: keys with in and out tangents, evaluated between keys by cubic Hermite
// interpolation. Before the first key and after the last the curve holds the end values.
//
// Scene files write a curve as its list of keys, each [time, value, inTangent, outTangent] (an
// infinite tangent, which holds the key's value up to the next key, as "Infinity" or
// "-Infinity") or {"time": .., "value": .., "inTangent": .., "outTangent": ..}. A key given as
// [time, value] gets the slopes towards its neighbours as tangents: a curve of such keys is a
// polyline through them.
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

/// One key of a curve; tangents are slopes (value per unit of time).
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  bool operator==(const Keyframe&) const = default;
};

/// A function of time given by keys sorted by time.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// The identity on 0..1: keys (0, 0, 0, 1) and (1, 1, 1, 0).
  [[nodiscard]] static AnimationCurve Identity();
  /// A straight line from (t0, v0) to (t1, v1).
  [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  /// The curve's value at `time`; 0 for a curve without keys.
  [[nodiscard]] float Evaluate(float time) const;
  /// The value of the last key at or before `time` (the first key's before it): for on/off values.
  [[nodiscard]] float EvaluateHeld(float time) const;

  /// Adds a key, keeping the keys sorted; returns its index.
  int AddKey(Keyframe key);
  /// Gives every key the slopes towards its neighbours as tangents.
  void SetLinearTangents();
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
  [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }
  /// Time of the last key, or 0.
  [[nodiscard]] float duration() const { return keys_.empty() ? 0 : keys_.back().time; }
  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

template <>
struct Codec<AnimationCurve> {
  static void Read(AnimationCurve& curve, const Json& json, ReadContext& context);
  static Json Write(const AnimationCurve& curve);
};

}  // namespace engine
