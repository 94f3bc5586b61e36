/*
 * Drains SDL's event queue on each call and turns the events it handles into Inject calls on
 * Input, which only queues them for its own frame step. The mouse's left button speaks as finger
 * 0, while touch-screen fingers keep an id in fingers_ from one call to the next until they lift.
 * A size change updates width and height in the middle of the loop, so positions of later events
 * are scaled to the new size.
 */
#include "engine/platform/EventPump.h"

#include "engine/platform/Input.h"

namespace engine {

bool EventPump::Pump(SDL_Window* window, SDL_Renderer* renderer, int& width, int& height, Input& input) {
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window, &windowW, &windowH);
  // Window coordinates to screen pixels, bottom-left origin.
  auto toScreen = [&](float x, float y) {
    // With an 800x600 window and a 1600x1200 renderer, the point (100, 50) becomes (200, 1200 -
    // 100) = (200, 1100).
    const float sx = static_cast<float>(width) / static_cast<float>(windowW);
    const float sy = static_cast<float>(height) / static_cast<float>(windowH);
    return Vector2{x * sx, static_cast<float>(height) - y * sy};
  };
  bool quit = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SDL_GetRendererOutputSize(renderer, &width, &height);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events under this id; taking them would press finger 0
        // beside the real finger.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.InjectTouch(0, e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                          toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (e.motion.state & SDL_BUTTON_LMASK)
          input.InjectTouch(0, TouchPhase::Moved, toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        else
          input.InjectMouseMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEWHEEL: input.InjectScroll(e.wheel.preciseY); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const int touch = TouchIdOf(e.tfinger.fingerId);
        // SDL gives finger positions as fractions of the window with y down: y 0.25 at height 800
        // lands at 600.
        const Vector2 at{e.tfinger.x * static_cast<float>(width), (1.0f - e.tfinger.y) * static_cast<float>(height)};
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        input.InjectTouch(touch, phase, at);
        // The id is released only after the lift has been injected under it.
        if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) break;
        input.InjectKey(KeyFromName(SDL_GetKeyName(e.key.keysym.sym)), e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT: input.InjectText(e.text.text); break;
      default: break;
    }
  }
  return quit;
}

int EventPump::TouchIdOf(SDL_FingerID finger) {
  auto [slot, added] = fingers_.try_emplace(finger, 0);
  if (added) {
    // With ids 1 and 3 in use this settles on 2; the new entry's own 0 never matches a candidate.
    int id = 1;
    auto taken = [&](int candidate) {
      for (const auto& entry : fingers_)
        if (entry.second == candidate) return true;
      return false;
    };
    while (taken(id)) ++id;
    slot->second = id;
  }
  return slot->second;
}

}  // namespace engine
