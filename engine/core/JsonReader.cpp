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

constexpr int kNumberOverflow = 406;

/// Follows a parse to the value it fails on and keeps the path to it.
class FailureLocator : public nlohmann::json_sax<nlohmann::json> {
 public:
  [[nodiscard]] std::vector<std::string> Path() const {
    std::vector<std::string> path;
    for (size_t i = 0; i < frames_.size(); ++i) {
      const Frame& frame = frames_[i];
      const bool innermost = i + 1 == frames_.size();
      // An enclosing array's last begun element is the one the failure is in; the innermost
      // array's failing element has not begun.
      path.push_back(frame.array ? std::to_string(innermost ? frame.begun : frame.begun - 1) : frame.key);
    }
    return path;
  }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& name) override {
    frames_.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    overflow_ = error.id == kNumberOverflow;
    return false;
  }
  /// Whether the parse failed on a number too large to hold.
  [[nodiscard]] bool overflow() const { return overflow_; }

 private:
  struct Frame {
    bool array;
    std::string key;
    size_t begun = 0;
  };
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().begun;
    return true;
  }
  bool Open(bool array) {
    Value();
    frames_.push_back({array, {}});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }
  std::vector<Frame> frames_;
  bool overflow_ = false;
};

/// Why `text` is refused before the JSON library reads it; empty when it may be read.
std::string RefusalBeforeParsing(std::string_view text, int maxDepth) {
  if (const size_t at = FindTooDeep(text, maxDepth); at != std::string_view::npos)
    return "JSON nested deeper than " + std::to_string(maxDepth) + " levels at byte " + std::to_string(at);
  // The library takes a NUL byte for the end of the text and would accept "1\0garbage" as 1; no
  // JSON text holds a raw NUL, even inside a string.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
    return "a NUL byte at byte " + std::to_string(nul) + " where JSON text was expected";
  return {};
}

}  // namespace

Result<nlohmann::json> ReadJson(std::string_view text, int maxDepth) {
  if (std::string refusal = RefusalBeforeParsing(text, maxDepth); !refusal.empty()) return Failure(std::move(refusal));
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // Syntax errors and numbers too large to hold. The library quotes the text it last read;
    // answers and cache lines may hold secrets, so the reason stops before that quote.
    std::string reason = error.what();
    for (const char* quoteStart : {"; last read:", " parsing '"})
      if (const size_t quote = reason.find(quoteStart); quote != std::string::npos) reason.erase(quote);
    return Failure(std::move(reason));
  }
}

std::vector<std::string> JsonOverflowPath(std::string_view text, int maxDepth) {
  if (!RefusalBeforeParsing(text, maxDepth).empty()) return {};
  FailureLocator locator;
  (void)nlohmann::json::sax_parse(text, &locator);
  return locator.overflow() ? locator.Path() : std::vector<std::string>{};
}

std::string MemberText(const nlohmann::json& object, const char* name) {
  if (!object.is_object() || !object.contains(name)) return {};
  const nlohmann::json& value = object[name];
  return value.is_string() ? value.get<std::string>() : value.is_null() ? std::string() : value.dump();
}

std::string QuoteJson(std::string_view value) {
  return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
