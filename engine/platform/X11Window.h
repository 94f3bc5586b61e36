#pragma once
// The X11 id of an SDL window, kept apart because X11's headers define macros that clash with
// ordinary names elsewhere.
struct SDL_Window;

namespace engine {

/// The window's X id, or 0 for none or another video system.
[[nodiscard]] unsigned long X11WindowOf(SDL_Window* window);

}  // namespace engine
