#pragma once
// Keeps a TouchInfo for every finger on the screen, and answers queries about touches. There is
// at most one tracker; its records are shared. A query made with no tracker creates one on a kept-alive
// object "TouchTracker".
#include <map>
#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/input/TouchInfo.h"

/// The shared touch tracker.
class TouchTracker : public engine::Component {
 public:
  static TouchTracker* instance;
  static std::map<int, TouchInfo> currentTouches;
  static bool setup;

  /// At least `minAmount` fingers are on the screen.
  [[nodiscard]] static bool HasTouches(int minAmount);
  /// The record of current touch number `index`, if that finger is tracked.
  [[nodiscard]] static std::optional<TouchInfo> GetTouchByIndex(int index);
  /// The record of finger `id`, if tracked.
  [[nodiscard]] static std::optional<TouchInfo> GetTouchByID(int id);
  [[nodiscard]] static float GetTouchDistance(engine::Vector2 one, engine::Vector2 two);
  /// Distance between two tracked fingers (`id`) or two current touches by number; otherwise 0.
  [[nodiscard]] static float GetTouchDistance(int one, int two, bool id);
  /// The mean of the points; (0, 0) for none.
  [[nodiscard]] static engine::Vector2 GetTouchCenter(std::span<const engine::Vector2> touches);
  /// The centre of two touches chosen as in GetTouchDistance; otherwise (0, 0).
  [[nodiscard]] static engine::Vector2 GetTouchCenter(int one, int two, bool id);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void CheckInstance();
  static void TakeOver(TouchTracker& tracker);
  /// The positions of the two touches, when both exist.
  [[nodiscard]] static std::optional<std::pair<engine::Vector2, engine::Vector2>> Pair(int one, int two, bool id);
};
ENGINE_REFLECTED(TouchTracker);
