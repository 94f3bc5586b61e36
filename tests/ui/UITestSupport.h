#pragma once
// A world with a headless display and a canvas, and helpers to build UI objects and touch them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::testing {

/// Writes down every touch message its object receives, in order.
class TouchRecorder : public Component {
 public:
  std::vector<std::string> received;
  void OnHover(bool on) { received.push_back(on ? "OnHover true" : "OnHover false"); }
  void OnPress(bool down) { received.push_back(down ? "OnPress true" : "OnPress false"); }
  void OnSelect(bool on) { received.push_back(on ? "OnSelect true" : "OnSelect false"); }
  void OnClick() { received.push_back("OnClick"); }
  void OnDoubleClick() { received.push_back("OnDoubleClick"); }
  void OnDragStart() { received.push_back("OnDragStart"); }
  void OnDrag(Vector2) { received.push_back("OnDrag"); }
  void OnDragOver(GameObject* dragged) { received.push_back("OnDragOver " + dragged->name); }
  void OnDragOut(GameObject* dragged) { received.push_back("OnDragOut " + dragged->name); }
  void OnDragEnd() { received.push_back("OnDragEnd"); }
};
ENGINE_REFLECTED(TouchRecorder);

class UITest : public ::testing::Test {
 protected:
  static constexpr int screenWidth = 400;
  static constexpr int screenHeight = 300;
  static constexpr float frame = 1.0f / 60.0f;

  UITest() {
    Screen::SetSafeArea({});
    world.Service<Display>().Open({true, screenWidth, screenHeight});
    canvasObject = &world.CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  /// A UI object under `parent` (the canvas when null) with a rect at `position` of `size`,
  /// anchored at the parent's centre.
  GameObject& Ui(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
    GameObject& go = world.CreateObject(name, &(parent ? parent : canvasObject)->transform);
    go.transform.rect = RectLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position};
    return go;
  }
  /// A UI object with a plain-colour image.
  Image& Box(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr, Color color = Color::White()) {
    Image& image = Ui(name, position, size, parent).AddComponent<Image>();
    image.color = color;
    return image;
  }
  /// A screen point (bottom-left origin) for a canvas point relative to the screen's centre.
  static Vector2 Screen(Vector2 fromCentre) { return {screenWidth / 2.0f + fromCentre.x, screenHeight / 2.0f + fromCentre.y}; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(frame);
  }
  void Press(Vector2 at, int finger = 0) {
    input().InjectTouch(finger, TouchPhase::Began, at);
    Step();
  }
  void MoveTo(Vector2 at, int finger = 0) {
    input().InjectTouch(finger, TouchPhase::Moved, at);
    Step();
  }
  void Release(Vector2 at, int finger = 0) {
    input().InjectTouch(finger, TouchPhase::Ended, at);
    Step();
  }
  void Tap(Vector2 at) {
    Press(at);
    Release(at);
  }
  Input& input() { return world.Service<Input>(); }
  EventSystem& events() { return world.Service<EventSystem>(); }
  /// The displayed pixel at a screen point (bottom-left origin).
  Color PixelAt(Vector2 at) {
    return world.Service<Display>().ReadPixel(static_cast<int>(at.x), screenHeight - 1 - static_cast<int>(at.y));
  }

  World world;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

inline bool Near(Color a, Color b, float tolerance = 0.03f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

}  // namespace engine::testing
