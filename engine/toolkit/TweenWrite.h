#pragma once
// A tween kind's per-frame write as plain data: which property, which ends and which blend. The
// frame loop applies it without a call into the kind; kinds whose write is more than a store
// leave it as a call.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/toolkit/TweenMath.h"
#include "engine/ui/Slider.h"

namespace engine {

/// Where and how a moving tween writes its property; found once by the kind (FindWrite).
struct TweenWrite {
  enum class Blend : std::uint8_t {
    Call,                 // the kind's OnUpdate writes
    FloatLerp,            // float ends, clamped blend into a float
    FloatMix,             // float ends, unclamped blend into a float
    Vector3Mix,           // Vector3 ends, unclamped blend into a Vector3
    RectOrLocalPosition,  // Vector3 ends into a Transform: a UI rectangle's anchored x and y, else the local position
    EulerRotation,        // Euler-angle ends, blended angle by angle into a Quaternion
    ColorLerp,            // Color ends, clamped blend into a Color
    SliderValue,          // float ends into a Slider's value, which switches itself off at or below 0.01
  };

  Blend blend = Blend::Call;
  /// Settings of the kind that, while set, make its own OnUpdate write (world space, say).
  const bool* callWhile[2] = {nullptr, nullptr};
  const void* from = nullptr;
  const void* to = nullptr;
  void* target = nullptr;

  template <class Value, class Target>
  [[nodiscard]] static TweenWrite Of(Blend blend, const Value& from, const Value& to, Target* target) {
    return target ? TweenWrite{blend, {nullptr, nullptr}, &from, &to, target} : TweenWrite{};
  }
  /// The same write, handed back to the kind while `setting` is set.
  [[nodiscard]] TweenWrite CallWhile(const bool& setting) const {
    TweenWrite write = *this;
    write.callWhile[write.callWhile[0] ? 1 : 0] = &setting;
    return write;
  }

  /// Writes the property at shaped factor `factor`; false when the kind's OnUpdate must.
  [[gnu::always_inline]] bool Apply(float factor) const;
};

// Inline: it runs for every moving tween every frame.
inline bool TweenWrite::Apply(float factor) const {
  if ((callWhile[0] && *callWhile[0]) || (callWhile[1] && *callWhile[1])) return false;
  // Pointers, not references: a Call write has no ends to point at.
  const auto* floats = static_cast<const float*>(from);
  const auto* vectors = static_cast<const Vector3*>(from);
  const auto* toFloat = static_cast<const float*>(to);
  const auto* toVector = static_cast<const Vector3*>(to);
  switch (blend) {
    case Blend::Call: return false;
    case Blend::FloatLerp: *static_cast<float*>(target) = Lerp(*floats, *toFloat, factor); return true;
    case Blend::FloatMix: *static_cast<float*>(target) = Mix(*floats, *toFloat, factor); return true;
    case Blend::Vector3Mix: *static_cast<Vector3*>(target) = Mix(*vectors, *toVector, factor); return true;
    case Blend::RectOrLocalPosition: {
      const Vector3 v = Mix(*vectors, *toVector, factor);
      auto& transform = *static_cast<Transform*>(target);
      // A UI rectangle moves in its plane only.
      if (transform.rect) transform.rect->anchoredPosition = {v.x, v.y};
      else transform.localPosition = v;
      return true;
    }
    case Blend::EulerRotation: *static_cast<Quaternion*>(target) = Quaternion::Euler(Mix(*vectors, *toVector, factor)); return true;
    case Blend::ColorLerp:
      *static_cast<Color*>(target) = Color::Lerp(*static_cast<const Color*>(from), *static_cast<const Color*>(to), factor);
      return true;
    case Blend::SliderValue: {
      auto& slider = *static_cast<Slider*>(target);
      slider.SetValue(Mix(*floats, *toFloat, factor));
      slider.SetEnabled(slider.value > 0.01f);
      return true;
    }
  }
  return false;
}

}  // namespace engine
