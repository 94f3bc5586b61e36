#pragma once
// The current world's screen: size, orientation and the safe area that notches leave free.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The screen of the current world: the open display's size, else the configured size.
class Screen {
 public:
  [[nodiscard]] static int width();
  [[nodiscard]] static int height();
  /// Pixels from the bottom-left corner that are free of notches and rounded corners.
  [[nodiscard]] static Rect safeArea();
  [[nodiscard]] static ScreenOrientation orientation();
  /// The size used while no display is open (tests and tools); 1280x720 at first.
  static void SetSize(int width, int height);
  /// Overrides the safe area (a phone's notch, in tests); an empty rect restores the full screen.
  static void SetSafeArea(Rect area);
};

}  // namespace engine

ENGINE_ENUM(engine::ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight)
