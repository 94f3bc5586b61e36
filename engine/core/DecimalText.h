#pragma once
// Decimal numbers as text in the C locale's form, whatever the process's locale is. std::from_chars
// and std::to_chars do that where the standard library has their floating-point forms; libc++
// before 17 (the browser build's, and clang's with -stdlib=libc++) lacks them, and there a stream
// imbued with the classic locale does the same work.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#if !defined(__cpp_lib_to_chars)
#include <cctype>
#include <iomanip>
#include <locale>
#include <sstream>
#endif

namespace engine {

/// The number that `text` is, whole (no sign '+', no spaces, nothing after it), or nothing.
template <class Number>
[[nodiscard]] std::optional<Number> ReadDecimal(std::string_view text) {
  Number value{};
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<Number>) {
    // from_chars takes neither a leading '+' nor leading space; the stream would.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    in >> std::noskipws >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return value;
  } else
#endif
  {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }
}

/// `value` with at most `precision` digits, as printf's "%.*g" (general) or "%.*f" (fixed) gives it.
[[nodiscard]] inline std::string WriteDecimal(float value, std::chars_format format, int precision) {
#if defined(__cpp_lib_to_chars)
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, format, precision);
  return std::string(text, written.ptr);
#else
  std::ostringstream out;
  out.imbue(std::locale::classic());
  if (format == std::chars_format::fixed) out << std::fixed;
  out << std::setprecision(precision) << value;
  return std::move(out).str();
#endif
}

}  // namespace engine
