#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/platform/Input.h"

/// What is known of one finger: its touch as last seen, and where and when it last rested and moved.
class TouchInfo {
 public:
  /// An empty record.
  TouchInfo() = default;
  /// A record of a finger first seen now, resting where it touched.
  explicit TouchInfo(const engine::Touch& touch);

  /// Stores this frame's touch; a move or a rest updates when (and where) it happened.
  void Update(const engine::Touch& touch);

  [[nodiscard]] engine::Vector2 position() const { return touch_ ? touch_->position : engine::Vector2{}; }
  [[nodiscard]] engine::Vector2 deltaPosition() const { return touch_ ? touch_->deltaPosition : engine::Vector2{}; }
  /// Screen pixels as the platform gave them; the platform's touches are not adjusted, so the same
  /// as `position`.
  [[nodiscard]] engine::Vector2 rawPosition() const { return position(); }
  [[nodiscard]] float deltaTime() const { return touch_ ? touch_->deltaTime : 0; }
  [[nodiscard]] int fingerId() const { return touch_ ? touch_->fingerId : 0; }
  [[nodiscard]] engine::TouchPhase phase() const { return touch_ ? touch_->phase : engine::TouchPhase::Began; }
  [[nodiscard]] int tapCount() const { return touch_ ? touch_->tapCount : 0; }
  [[nodiscard]] engine::Vector2 LastRestingPosition() const { return lastRestingPosition_; }
  [[nodiscard]] float LastRestingTime() const { return lastRestingTime_; }
  [[nodiscard]] float LastMovingTime() const { return lastMovingTime_; }

 private:
  std::optional<engine::Touch> touch_;
  engine::Vector2 lastRestingPosition_;
  float lastRestingTime_ = 0;
  float lastMovingTime_ = 0;
};
