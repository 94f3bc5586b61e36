#include "engine/core/JsonReader.h"

namespace engine {
namespace {

/// Byte offset at which nesting first exceeds `maxDepth`, or npos. Brackets inside strings do not count.
size_t FindTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

JsonReadResult ReadJson(std::string_view text, int maxDepth) {
  if (const size_t at = FindTooDeep(text, maxDepth); at != std::string_view::npos) {
    return {std::nullopt, "JSON nested deeper than " + std::to_string(maxDepth) + " levels at byte " + std::to_string(at)};
  }
  try {
    return {nlohmann::json::parse(text), {}};
  } catch (const nlohmann::json::exception& error) {
    // Syntax errors and numbers too large to hold. The library quotes the text it last read;
    // answers and cache lines may hold secrets, so the reason stops before that quote.
    std::string reason = error.what();
    for (const char* quoteStart : {"; last read:", " parsing '"})
      if (const size_t quote = reason.find(quoteStart); quote != std::string::npos) reason.erase(quote);
    return {std::nullopt, reason};
  }
}

std::string QuoteJson(std::string_view value) {
  return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
