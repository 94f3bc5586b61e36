#pragma once
// The bot's finger: touches injected at the centre of what it aims at, through the same input
// queue the screen feeds.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace autoplay {

class Finger {
 public:
  explicit Finger(engine::Input& input) : input_(input) {}

  /// The centre of an object's rectangle on the screen, when it has one.
  [[nodiscard]] static std::optional<engine::Vector2> CentreOf(const engine::GameObject& target);
  /// Whether a touch at the centre of `target` would reach it now (nothing covers it, nothing
  /// locks it), as a player sees before tapping.
  [[nodiscard]] static bool Reaches(const engine::GameObject& target);

  /// Puts the finger down on `target`; false when the target has no place on the screen.
  bool Down(const engine::GameObject& target);
  /// Puts the finger down at a screen point, or slides it there when it is already down.
  void DownAt(engine::Vector2 screen);
  /// Lifts the finger where it went down (or last slid to).
  void Up();
  /// Down and up: the two show in consecutive frames.
  bool Tap(const engine::GameObject& target);
  [[nodiscard]] bool isDown() const { return down_; }

  /// Presses or releases a key.
  void Key(engine::Key key, bool down) { input_.InjectKey(key, down); }

 private:
  engine::Input& input_;
  engine::Vector2 position_;
  bool down_ = false;
};

}  // namespace autoplay
