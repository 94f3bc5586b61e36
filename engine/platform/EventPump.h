#pragma once
// The window's event pump: SDL's pending events into the world's input, in screen pixels.
#include <SDL.h>

#include <map>

namespace engine {

class Input;

class EventPump {
 public:
  /// Moves SDL's pending events into `input`. `width` x `height` are the renderer's pixels, which
  /// a resize of `window` updates on the way; returns whether the user asked to quit.
  bool Pump(SDL_Window* window, SDL_Renderer* renderer, int& width, int& height, Input& input);

 private:
  /// The touch id of an SDL finger: the smallest free one from 1 (0 is the mouse).
  int TouchIdOf(SDL_FingerID finger);

  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
