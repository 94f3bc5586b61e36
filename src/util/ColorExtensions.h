#pragma once
// ColorExtensions: channel edits of colours.
#include "engine/core/Math.h"

namespace ColorExtensions {

/// A copy with that channel replaced.
[[nodiscard]] constexpr engine::Color WithR(engine::Color c, float r) { c.r = r; return c; }
[[nodiscard]] constexpr engine::Color WithG(engine::Color c, float g) { c.g = g; return c; }
[[nodiscard]] constexpr engine::Color WithB(engine::Color c, float b) { c.b = b; return c; }
[[nodiscard]] constexpr engine::Color WithA(engine::Color c, float a) { c.a = a; return c; }
/// A copy with that channel multiplied by `m`.
[[nodiscard]] constexpr engine::Color MultR(engine::Color c, float m) { return WithR(c, c.r * m); }
[[nodiscard]] constexpr engine::Color MultG(engine::Color c, float m) { return WithG(c, c.g * m); }
[[nodiscard]] constexpr engine::Color MultB(engine::Color c, float m) { return WithB(c, c.b * m); }
[[nodiscard]] constexpr engine::Color MultA(engine::Color c, float m) { return WithA(c, c.a * m); }
/// A copy with r, g and b multiplied by `m`, alpha unchanged.
[[nodiscard]] constexpr engine::Color MultRGB(engine::Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a}; }
[[nodiscard]] constexpr engine::Color MultRGBA(engine::Color c, float m) { return c * m; }
/// Sets that channel of the caller's colour.
constexpr void SetR(engine::Color& c, float r) { c.r = r; }
constexpr void SetG(engine::Color& c, float g) { c.g = g; }
constexpr void SetB(engine::Color& c, float b) { c.b = b; }
constexpr void SetA(engine::Color& c, float a) { c.a = a; }

}  // namespace ColorExtensions

namespace Quorvell::Venmark {
namespace ColorExtensions = ::ColorExtensions;
}  // namespace Quorvell::Venmark
