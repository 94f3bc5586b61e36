#pragma once
#include <optional>

#include "engine/core/Routine.h"
#include "engine/toolkit/UITweener.h"

/// Moves its object to the point `to` from wherever it stands when a play begins.
class TweenToPosition : public engine::UITweener {
 public:
  engine::Vector3 to{};
  /// Local position when set, else world position.
  bool isLocal = false;

  void SetTo(engine::Vector3 to, bool isLocal);
  /// Takes the object's position two frames from now as `to`, after the layout has settled.
  void SetToAsCurrent(bool isLocal);
  /// `to` = the object's present position.
  void SetToCurrent();
  /// Puts the object at `to`.
  void SetCurrent();

  /// Starts a move from the present position to `to`; shown at once when `duration` <= 0.
  static TweenToPosition& Begin(engine::GameObject& go, float duration, engine::Vector3 to);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
  void OnDisable() override;

 private:
  [[nodiscard]] engine::Vector3 current() const;
  void MoveTo(engine::Vector3 point);
  engine::Routine SetToCurrentAfterLayout();
  std::optional<engine::Vector3> from;
};
ENGINE_REFLECTED(TweenToPosition);
