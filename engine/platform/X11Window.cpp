/*
 * Gets a window's native X11 handle through SDL's window-manager query.
 */
#include "engine/platform/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

unsigned long X11WindowOf(SDL_Window* window) {
  if (!window) return 0;
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the struct, so it is set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

}  // namespace engine
