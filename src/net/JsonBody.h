#pragma once
// Request bodies written member by member in a fixed order, with JSON string escaping.
#include <string>
#include <string_view>

namespace Quorvell::Net {

/// Builds `{"a": "x","b": "y"}`: one space after each colon, none elsewhere.
class JsonBody {
 public:
  /// Adds a member whose value is written as a JSON string.
  JsonBody& Member(std::string_view name, std::string_view value);
  /// Adds member text that is already JSON (such as "\"events\":[...]"), unchanged.
  JsonBody& Raw(std::string_view memberText);
  /// The finished object text.
  [[nodiscard]] std::string Text() const { return text_ + "}"; }

 private:
  void Separate();
  std::string text_ = "{";
};

}  // namespace Quorvell::Net
