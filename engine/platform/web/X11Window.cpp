// A browser's canvas has no X window.
#include "engine/platform/X11Window.h"

namespace engine {

unsigned long X11WindowOf(SDL_Window*) { return 0; }

}  // namespace engine
