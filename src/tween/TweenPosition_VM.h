#pragma once
#include "src/tween/UITweener_VM.h"

namespace Quorvell::Venmark {

/// Moves its object from `from` to `to`: the anchored position of a UI rectangle (x and y), else
/// the local position, or the world position with `worldSpace`.
class TweenPosition_VM : public UITweener_VM {
 public:
  engine::Vector3 from{};
  engine::Vector3 to{};
  /// Axes whose start equals their end stay wherever the layout put them.
  bool ignoreEqualFields = false;
  bool worldSpace = false;

  [[nodiscard]] engine::Vector3 value() const;
  void SetValue(engine::Vector3 position);
  [[nodiscard]] engine::Vector3 position() const { return value(); }
  void SetPosition(engine::Vector3 position) { SetValue(position); }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  /// Editing aids: put the object at the start or the end.
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  /// Starts a move from the present position to `position`; shown at once when `duration` <= 0.
  static TweenPosition_VM& Begin(engine::GameObject& go, float duration, engine::Vector3 position) {
    return BeginTo<TweenPosition_VM>(go, duration, position);
  }
  /// The same after choosing world or local (anchored) space.
  static TweenPosition_VM& Begin(engine::GameObject& go, float duration, engine::Vector3 position, bool worldSpace) {
    return BeginTo<TweenPosition_VM>(go, duration, position, [worldSpace](TweenPosition_VM& t) { t.worldSpace = worldSpace; });
  }

 protected:
  void OnUpdate(float factor, bool isFinished) final;
  [[nodiscard]] engine::TweenWrite FindWrite() override;
};
ENGINE_REFLECTED(TweenPosition_VM);

}  // namespace Quorvell::Venmark
