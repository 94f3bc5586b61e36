/*
 * Turns the held arrow keys into steps of a stored screen point that stays within the screen. The
 * empty result tells the owner that the keys ask for nothing this frame.
 */
#include "src/minigames/ArrowKeyPointer.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

std::optional<engine::Vector2> ArrowKeyPointer::Move(float deltaTime) {
  const engine::Input& input = world().Service<engine::Input>();
  // The arrow keys alone: letters may mean something else in the same game.
  const auto held = [&](engine::Key key) { return input.GetKey(key) ? 1.0f : 0.0f; };
  const engine::Vector2 axes{held(engine::Key::Right) - held(engine::Key::Left), held(engine::Key::Up) - held(engine::Key::Down)};
  // Opposite keys cancel out, so Left with Right counts as no key.
  if (axes.x == 0 && axes.y == 0) return std::nullopt;
  const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  // Height scales both axes: at speed 0.6, a 1000-pixel-high screen gives 600 pixels per second
  // either way.
  position_ += axes * (speed * height * deltaTime);
  position_ = {engine::Clamp(position_.x, 0.0f, width - 1), engine::Clamp(position_.y, 0.0f, height - 1)};
  return position_;
}

ENGINE_COMPONENT(ArrowKeyPointer) { type.Field("speed", &ArrowKeyPointer::speed); }
