#pragma once
// A screen point the arrow keys move, for playing touch-driven games on a keyboard.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Keeps a screen point that the held arrow keys move; its owner reads it in place of a touch.
class ArrowKeyPointer : public engine::Component {
 public:
  float speed = 0.6f;  // screen heights per second

  /// Moves the point by the held arrow keys over `deltaTime`; the point while any is held.
  [[nodiscard]] std::optional<engine::Vector2> Move(float deltaTime);
  /// Puts the point where something else (a touch) moved the owner.
  void Place(engine::Vector2 screen) { position_ = screen; }

 private:
  engine::Vector2 position_;
};
ENGINE_REFLECTED(ArrowKeyPointer);
