#pragma once
// The JSON reader for answers from outside (parse errors and over-deep nesting become values), and
// string quoting for JSON written by hand.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Deepest nesting of arrays and objects that ReadJson accepts.
inline constexpr int kMaxJsonDepth = 64;

/// A parsed document, or the reason there is none (with the offending position).
struct JsonReadResult {
  std::optional<nlohmann::json> document;
  std::string error;
};

/// Parses `text`; a document nested deeper than kMaxJsonDepth is refused before it is built.
[[nodiscard]] JsonReadResult ReadJson(std::string_view text);

/// `value` as a quoted JSON string with every escape JSON needs; bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string QuoteJson(std::string_view value);

}  // namespace engine
