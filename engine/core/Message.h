#pragma once
// The argument of a by-name message: one of a few plain kinds, or none.
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Component;

using MessageArg = std::variant<std::monostate, bool, int, float, Vector2, Vector3, std::string, GameObject*, Component*>;

}  // namespace engine
