#include "src/minigames/ArrowKeyPointer.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

std::optional<engine::Vector2> ArrowKeyPointer::Move(float deltaTime) {
  const engine::Input& input = world().Service<engine::Input>();
  const engine::Vector2 axes{input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
  if (axes.x == 0 && axes.y == 0) return std::nullopt;
  const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  position_ += axes * (speed * height * deltaTime);
  position_ = {engine::Clamp(position_.x, 0.0f, width - 1), engine::Clamp(position_.y, 0.0f, height - 1)};
  return position_;
}

ENGINE_COMPONENT(ArrowKeyPointer) { type.Field("speed", &ArrowKeyPointer::speed); }
