/*
 * Looks up and interpolates values between time-sorted keys, and converts such key lists from and
 * to JSON. The lookups use binary search, so they depend on the order that the constructor and
 * AddKey keep. Reading collects and checks all keys first, then fills in the tangents that were
 * left out, because a slope needs the key after it, and finally builds the curve. Writing gives
 * each key with both tangents.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Keys at the same time give 0 rather than a division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
  const float dt = b.time - a.time;
  return dt > 0 ? (b.value - a.value) / dt : 0;
}

// Keys marked in `which` get the slopes towards their neighbours (an end key: its one slope).
void GiveLinearTangents(std::vector<Keyframe>& keys, const std::vector<bool>& which) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!which[i]) continue;
    // The first key has no left neighbour and borrows its right slope; a lone key gets 0. Keys (0,
    // 0), (1, 2), (3, 2) have slopes 2 and 0, so the tangents are 2/2, 2/0 and 0/0.
    const float in = i > 0 ? Slope(keys[i - 1], keys[i]) : (i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0);
    const float out = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : in;
    keys[i].inTangent = in;
    keys[i].outTangent = out;
  }
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort is stable so that keys sharing a time, which form a jump, stay in the order given.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// The two 0 tangents face outwards, where Evaluate returns the end values, so only the slopes of 1
// shape the curve.
AnimationCurve AnimationCurve::Identity() { return AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}}); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The two checks above leave a time strictly inside the keys, so there is a key on both sides,
  // and a.time <= time < b.time makes dt positive.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // An infinite slope cannot go through the polynomial, which would yield infinity or NaN, so the
  // span holds its left value.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are per unit of time, so dt scales them to the 0..1 span. Identity at 0.25 gives 0 +
  // 0.140625 + 0.15625 - 0.046875 = 0.25.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * dt * b.inTangent;
}

float AnimationCurve::EvaluateHeld(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  return next == keys_.begin() ? keys_.front().value : (next - 1)->value;
}

int AnimationCurve::AddKey(Keyframe key) {
  // A key with an existing time goes after its equals. Indices from the returned one on shift by
  // one, and the neighbours' tangents stay as they were.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::SetLinearTangents() { GiveLinearTangents(keys_, std::vector<bool>(keys_.size(), true)); }

namespace {

float ReadNumber(const Json& j, ReadContext& c, const char* what) {
  if (j.is_number()) return j.get<float>();
  if (j == "Infinity") return std::numeric_limits<float>::infinity();
  if (j == "-Infinity") return -std::numeric_limits<float>::infinity();
  // Nothing is returned after this call, so the function relies on Fail not coming back.
  c.Fail(std::string("key ") + what + ": expected a number, \"Infinity\" or \"-Infinity\", found " + JsonKind(j));
}

// JSON has no number for infinity, so it is written as the strings ReadNumber accepts.
Json WriteNumber(float v) {
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

}  // namespace

void Codec<AnimationCurve>::Read(AnimationCurve& curve, const Json& json, ReadContext& context) {
  if (!json.is_array()) context.Fail("expected a list of keys, found " + JsonKind(json));
  std::vector<Keyframe> keys;
  std::vector<bool> withoutTangents;
  const std::string field = context.field;
  for (std::size_t i = 0; i < json.size(); ++i) {
    // Failures name the key at fault, such as field[2]; the plain field name is put back after the
    // loop.
    context.field = field + "[" + std::to_string(i) + "]";
    const Json& k = json[i];
    Keyframe key;
    if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
      key.time = ReadNumber(k[0], context, "time");
      key.value = ReadNumber(k[1], context, "value");
      if (k.size() == 4) {
        key.inTangent = ReadNumber(k[2], context, "inTangent");
        key.outTangent = ReadNumber(k[3], context, "outTangent");
      }
    } else if (k.is_object() && k.contains("time") && k.contains("value")) {
      for (const auto& [name, value] : k.items()) {
        if (name == "time") key.time = ReadNumber(value, context, "time");
        else if (name == "value") key.value = ReadNumber(value, context, "value");
        else if (name == "inTangent") key.inTangent = ReadNumber(value, context, "inTangent");
        else if (name == "outTangent") key.outTangent = ReadNumber(value, context, "outTangent");
        else context.Fail("unknown member \"" + name + "\" of a key (time, value, inTangent, outTangent)");
      }
    } else {
      context.Fail("a key is [time, value], [time, value, inTangent, outTangent] or an object with time and value, found " +
                   k.dump());
    }
    if (!std::isfinite(key.time)) context.Fail("key time must be a finite number");
    // Equal times pass, as a jump needs them. With the order checked here, the constructor's sort
    // moves nothing.
    if (!keys.empty() && key.time < keys.back().time) context.Fail("keys must be in time order");
    // Only the two-number form is marked; an object without tangents keeps them at 0.
    withoutTangents.push_back(k.is_array() && k.size() == 2);
    keys.push_back(key);
  }
  context.field = field;
  GiveLinearTangents(keys, withoutTangents);
  curve = AnimationCurve(std::move(keys));
}

Json Codec<AnimationCurve>::Write(const AnimationCurve& curve) {
  Json out = Json::array();
  for (const Keyframe& k : curve.keys())
    out.push_back(Json::array({k.time, k.value, WriteNumber(k.inTangent), WriteNumber(k.outTangent)}));
  return out;
}

}  // namespace engine
