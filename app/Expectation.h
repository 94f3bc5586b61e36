#pragma once
// What `expect` compares: a field of an object read as JSON, against a value with an operator.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace app {

/// The value of "Component.field" (or "Component.field.sub", ".x"/".y"/".z"/".w" or ".0" into lists)
/// on `object`. "GameObject" gives active, activeInHierarchy, name, tag and path; "Transform" gives
/// localPosition, position, localRotation, localScale and rect. Throws std::runtime_error.
[[nodiscard]] nlohmann::json ReadObjectField(const engine::GameObject& object, std::string_view componentField);

/// The text of an expected value as JSON when it parses, else as a string.
[[nodiscard]] nlohmann::json ParseExpectedValue(std::string_view text);

/// Whether `actual OP expected` holds (numbers within 1e-4). Throws std::runtime_error for an unknown
/// operator or one that does not apply to the values.
[[nodiscard]] bool Compare(const nlohmann::json& actual, std::string_view op, const nlohmann::json& expected);

}  // namespace app
