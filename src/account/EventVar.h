#pragma once
// One value reported in the badge event.
#include <functional>
#include <string>

namespace Quorvell::Venmark {

/// An event name, the member name of its value, and how to read the value from the game.
class EventVar {
 public:
  /// Returns the value as JSON literal text ("true", "false", a number).
  using GetValueFromGame = std::function<std::string()>;

  GetValueFromGame getFunction;

  EventVar(std::string _jsonTitle, std::string _jsonProp, GetValueFromGame _getFunction)
      : getFunction(std::move(_getFunction)), jsonTitle_(std::move(_jsonTitle)), jsonProp_(std::move(_jsonProp)) {}

  [[nodiscard]] const std::string& jsonTitle() const { return jsonTitle_; }
  [[nodiscard]] const std::string& jsonProp() const { return jsonProp_; }

 private:
  std::string jsonTitle_;
  std::string jsonProp_;
};

}  // namespace Quorvell::Venmark
