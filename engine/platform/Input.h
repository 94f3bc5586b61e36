#pragma once
// Touches, mouse and keys of one world, gathered at the start of each frame.
//
// The mouse is finger 0; touch-screen fingers get ids from 1. Positions are screen pixels from the
// bottom-left corner, y up. Events come from the display (window mode) or are injected (the
// automation driver, bots and tests) and take effect at the start of the next frame. Keys and
// typed text form one ordered stream: a key changes at most once per frame, and what follows a
// deferred key or text event waits with it.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  float deltaTime = 0;    // seconds since the finger last moved
  int tapCount = 1;       // quick taps at the same spot in a row
  TouchPhase phase = TouchPhase::Began;
};

/// Keys by their SDL names: letters "A".."Z", digits "0".."9", "Space", "Return", "Escape",
/// "Backspace", "Tab", "Delete", "Left", "Right", "Up", "Down", "Home", "End", "Left Shift", ...
enum class Key {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete, Left, Right, Up, Down, Home, End,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Period, Comma, Minus,
  Count
};

/// The key with an SDL-style name ("Space", "A", "1", "Left Shift"), or Key::None.
[[nodiscard]] Key KeyFromName(std::string_view name);
[[nodiscard]] std::string KeyName(Key key);

/// Per-world input state. Read it during a frame; write to it through the Inject operations.
class Input {
 public:
  explicit Input(World& world);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
  [[nodiscard]] Touch GetTouch(int index) const;
  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  /// The touch of `fingerId` this frame, if that finger is down (or just lifted).
  [[nodiscard]] std::optional<Touch> FindTouch(int fingerId) const;

  [[nodiscard]] bool GetKey(Key key) const;
  [[nodiscard]] bool GetKeyDown(Key key) const;
  [[nodiscard]] bool GetKeyUp(Key key) const;
  [[nodiscard]] bool GetKey(std::string_view name) const { return GetKey(KeyFromName(name)); }
  [[nodiscard]] bool GetKeyDown(std::string_view name) const { return GetKeyDown(KeyFromName(name)); }
  [[nodiscard]] bool GetKeyUp(std::string_view name) const { return GetKeyUp(KeyFromName(name)); }
  /// Whether the mouse button (finger 0) is held, went down or came up this frame.
  [[nodiscard]] bool GetMouseButton(int button) const;
  [[nodiscard]] bool GetMouseButtonDown(int button) const;
  [[nodiscard]] bool GetMouseButtonUp(int button) const;
  /// "Mouse ScrollWheel": wheel steps this frame (up positive); "Horizontal"/"Vertical": arrow keys.
  [[nodiscard]] float GetAxis(std::string_view axis) const;
  [[nodiscard]] Vector2 mousePosition() const { return mousePosition_; }
  /// Whether the mouse moved with no button held this frame (a finger never hovers).
  [[nodiscard]] bool mouseHovered() const { return mouseHovered_; }
  /// Text typed this frame (UTF-8).
  [[nodiscard]] const std::string& inputString() const { return text_; }

  /// Queues a finger event. Each frame takes at most one Began or Ended per finger, so a press and
  /// release injected together still show as two frames.
  void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
  void InjectKey(Key key, bool down);
  void InjectText(std::string text);
  void InjectScroll(float steps);
  /// Moves the mouse pointer without a button (hover).
  void InjectMouseMove(Vector2 position);

  /// Feeds platform events into the queue at the start of each frame (set by the display).
  std::function<void()> eventSource;
  /// Gathers the queued events into this frame's state (the FrameStart system).
  void BeginFrame();

 private:
  struct Event {
    enum Kind { TouchEvent, KeyEvent, Text, Scroll, MouseMove } kind;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Key key = Key::None;
    bool down = false;
    std::string text;
    float amount = 0;
  };
  struct FingerState {
    Touch touch;
    double lastChange = 0;
  };
  /// Kept after a finger lifts, so that the next press can count as another tap.
  struct TapHistory {
    double lastLiftTime = -10;
    Vector2 lastLiftPosition;
    int tapCount = 0;
  };

  World& world_;
  int system_ = 0;
  std::vector<Event> queue_;
  std::vector<Event> later_;  // events held over to the next frame, while gathering
  std::vector<int> changedFingers_, deferredFingers_;  // scratch of BeginFrame
  std::vector<Key> changedKeys_;                         // scratch of BeginFrame
  std::vector<Touch> touches_;
  std::vector<FingerState> fingers_;
  std::map<int, TapHistory> taps_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> pressed_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> released_{};
  Vector2 mousePosition_;
  bool mouseHovered_ = false;
  std::string text_;
  float scroll_ = 0;
};

}  // namespace engine

ENGINE_ENUM(engine::TouchPhase, Began, Moved, Stationary, Ended, Canceled)
