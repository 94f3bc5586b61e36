/*
 * Turns a queue of injected events into one steady snapshot of touches, keys, text and scroll per
 * frame. The Inject methods only append to queue_; BeginFrame, run by the world at FrameStart,
 * clears the last frame's one-frame state, lets eventSource add platform events, then applies the
 * queue in order. Events that would hide an earlier change go into later_, which becomes the next
 * frame's queue. The Get methods read the result, and the mouse button is simply the touch of
 * finger 0.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"

namespace engine {
namespace {

constexpr double multiTapSeconds = 0.5;
constexpr float multiTapPixels = 40;

struct NamedKey {
  Key key;
  const char* name;
};
// KeyName takes the first entry for a key, so "Return" must stay ahead of its aliases "Enter" and
// "Keypad Enter".
const NamedKey namedKeys[] = {
    {Key::Space, "Space"}, {Key::Return, "Return"}, {Key::Escape, "Escape"}, {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"}, {Key::Delete, "Delete"}, {Key::Left, "Left"}, {Key::Right, "Right"}, {Key::Up, "Up"},
    {Key::Down, "Down"}, {Key::Home, "Home"}, {Key::End, "End"}, {Key::LeftShift, "Left Shift"},
    {Key::RightShift, "Right Shift"}, {Key::LeftControl, "Left Ctrl"}, {Key::RightControl, "Right Ctrl"},
    {Key::LeftAlt, "Left Alt"}, {Key::RightAlt, "Right Alt"}, {Key::Period, "."}, {Key::Comma, ","},
    {Key::Minus, "-"}, {Key::Return, "Enter"}, {Key::Return, "Keypad Enter"}};

// Makes spellings comparable: "Left Shift", "left_shift" and "LeftShift" all become "leftshift".
std::string Folded(std::string_view name) {
  std::string out;
  for (char c : name)
    if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

Key KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // Relies on the letters being consecutive in Key: 'C' gives Key::A + 2. The digits below need
    // the same.
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
  }
  const std::string folded = Folded(name);
  for (const auto& k : namedKeys)
    if (Folded(k.name) == folded) return k.key;
  // The table spells these keys "Left Ctrl" and "Right Ctrl", which fold differently from the long
  // form.
  if (folded == "leftcontrol") return Key::LeftControl;
  if (folded == "rightcontrol") return Key::RightControl;
  return Key::None;
}

std::string KeyName(Key key) {
  const int k = static_cast<int>(key);
  if (key >= Key::A && key <= Key::Z) return std::string(1, static_cast<char>('A' + (k - static_cast<int>(Key::A))));
  if (key >= Key::Alpha0 && key <= Key::Alpha9) return std::string(1, static_cast<char>('0' + (k - static_cast<int>(Key::Alpha0))));
  for (const auto& named : namedKeys)
    if (named.key == key) return named.name;
  return "None";
}

Input::Input(World& world) : world_(world) {
  // The callback holds this object's address, so the destructor has to remove the system.
  system_ = world_.AddSystem(FramePhase::FrameStart, [this] { BeginFrame(); });
}

Input::~Input() { world_.RemoveSystem(system_); }

Touch Input::GetTouch(int index) const {
  // An index out of range yields a default Touch, whose phase is Began, so callers must check
  // touchCount() rather than the phase.
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<std::size_t>(index)];
}

std::optional<Touch> Input::FindTouch(int fingerId) const {
  for (const auto& t : touches_)
    if (t.fingerId == fingerId) return t;
  return std::nullopt;
}

// Key::Count is excluded because its index lies one past the end of the arrays.
bool Input::GetKey(Key key) const { return key != Key::None && key != Key::Count && held_[Index(key)]; }
bool Input::GetKeyDown(Key key) const { return key != Key::None && key != Key::Count && pressed_[Index(key)]; }
bool Input::GetKeyUp(Key key) const { return key != Key::None && key != Key::Count && released_[Index(key)]; }

bool Input::GetMouseButton(int button) const {
  // A finger stays listed during the frame it lifts, so its presence alone does not mean the
  // button is held.
  auto t = FindTouch(0);
  return button == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) const {
  auto t = FindTouch(0);
  return button == 0 && t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) const {
  auto t = FindTouch(0);
  return button == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

float Input::GetAxis(std::string_view axis) const {
  // Each direction counts once even with both its keys down, and opposite directions cancel: Right
  // and A together give 1 - 1 = 0.
  auto held = [this](Key a, Key b) { return (GetKey(a) || GetKey(b)) ? 1.0f : 0.0f; };
  if (axis == "Mouse ScrollWheel") return scroll_;
  if (axis == "Horizontal") return held(Key::Right, Key::D) - held(Key::Left, Key::A);
  if (axis == "Vertical") return held(Key::Up, Key::W) - held(Key::Down, Key::S);
  return 0;
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
  Event e{Event::TouchEvent};
  e.finger = fingerId;
  e.phase = phase;
  e.position = position;
  queue_.push_back(e);
}

void Input::InjectKey(Key key, bool down) {
  // Dropped here so that BeginFrame can index the key arrays without a check.
  if (key == Key::None || key == Key::Count) return;
  Event e{Event::KeyEvent};
  e.key = key;
  e.down = down;
  queue_.push_back(e);
}

void Input::InjectText(std::string text) {
  Event e{Event::Text};
  e.text = std::move(text);
  queue_.push_back(e);
}

void Input::InjectScroll(float steps) {
  Event e{Event::Scroll};
  e.amount = steps;
  queue_.push_back(e);
}

void Input::InjectMouseMove(Vector2 position) {
  Event e{Event::MouseMove};
  e.position = position;
  queue_.push_back(e);
}

void Input::BeginFrame() {
  // Every event applied in this call shares this one time, whenever it was injected.
  const double now = world_.clock.unscaledTime;
  // One-frame state is cleared, but held_ carries over, since a key stays down until its release
  // event.
  pressed_.fill(false);
  released_.fill(false);
  text_.clear();
  scroll_ = 0;
  mouseHovered_ = false;
  // Lifted fingers were kept for one frame so that readers could see the lift; they go before new
  // events are applied, so a new press starts a fresh entry.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [](const FingerState& f) {
                                  return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
                                }),
                 fingers_.end());
  for (auto& f : fingers_) {
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = {};
  }
  // Must run before the loop, as it may append to queue_. Events held over from the last frame are
  // already there and so stay ahead of the new ones.
  if (eventSource) eventSource();

  auto finger = [this](int id) -> FingerState* {
    for (auto& f : fingers_)
      if (f.touch.fingerId == id) return &f;
    return nullptr;
  };
  // A finger or key changes state at most once per frame; what follows waits for the next frame.
  // A handful of fingers and keys a frame: plain lists kept from frame to frame, so nothing allocates.
  std::vector<int>& changedFingers = changedFingers_;
  std::vector<int>& deferredFingers = deferredFingers_;
  std::vector<Key>& changedKeys = changedKeys_;
  changedFingers.clear();
  deferredFingers.clear();
  changedKeys.clear();
  const auto holds = [](const auto& list, auto value) { return std::find(list.begin(), list.end(), value) != list.end(); };
  const auto add = [&holds](auto& list, auto value) {
    if (!holds(list, value)) list.push_back(value);
  };
  // Keys and text keep their order: once one waits, every later one waits behind it. Readers take
  // a frame's key presses before its text, so a press after typed text waits too.
  bool keyboardWaits = false;
  bool textTaken = false;
  std::vector<Event>& later = later_;
  later.clear();
  for (Event& e : queue_) {
    if (e.kind == Event::TouchEvent) {
      const bool transition = e.phase != TouchPhase::Moved && e.phase != TouchPhase::Stationary;
      // Once one event of a finger waits, its later ones wait too, moves included, to keep their
      // order. Began, Ended, Began injected together spread over three frames: the lift waits for
      // the press to be seen, and the second press waits for the lift.
      if (holds(deferredFingers, e.finger) || (transition && holds(changedFingers, e.finger))) {
        add(deferredFingers, e.finger);
        later.push_back(std::move(e));
        continue;
      }
      if (e.finger == 0) mousePosition_ = e.position;
      // Looked up afresh for each event, because adding a finger can move the vector's elements.
      FingerState* f = finger(e.finger);
      if (e.phase == TouchPhase::Began) {
        if (!f) {
          fingers_.push_back({});
          f = &fingers_.back();
        }
        TapHistory& taps = taps_[e.finger];
        // A lift at 2.0 s followed by a press at 2.3 s less than 40 pixels away raises the count
        // from 1 to 2; a press at 2.6 s starts again at 1.
        const bool again = now - taps.lastLiftTime < multiTapSeconds &&
                           (taps.lastLiftPosition - e.position).Magnitude() < multiTapPixels;
        taps.tapCount = again ? taps.tapCount + 1 : 1;
        f->touch = {e.finger, e.position, {}, 0, taps.tapCount, TouchPhase::Began};
        f->lastChange = now;
        add(changedFingers, e.finger);
      } else if (!f) {
        continue;  // a move or lift of a finger that never went down
      } else if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
        // Several moves in a frame add up: from x 10 to 15 and then 22 gives a delta of 5 + 7 =
        // 12.
        f->touch.deltaPosition += e.position - f->touch.position;
        f->touch.position = e.position;
        f->touch.deltaTime = static_cast<float>(now - f->lastChange);
        f->lastChange = now;
        // Began is left alone, so a finger pressed and moved in one frame still reads as a press,
        // with a nonzero delta.
        if (f->touch.phase == TouchPhase::Stationary) f->touch.phase = TouchPhase::Moved;
      } else {
        if (f->touch.phase == TouchPhase::Began) {  // lifted in the frame it went down: next frame
          add(deferredFingers, e.finger);
          later.push_back(std::move(e));
          continue;
        }
        f->touch.deltaPosition += e.position - f->touch.position;
        f->touch.position = e.position;
        f->touch.phase = e.phase;
        // Remembered for the tap test of this finger's next press; a cancelled touch is recorded
        // like a lift.
        taps_[e.finger].lastLiftTime = now;
        taps_[e.finger].lastLiftPosition = e.position;
        add(changedFingers, e.finger);
      }
    } else if (e.kind == Event::KeyEvent) {
      // With A down, A up and the text "a" in one frame, the release waits because A has already
      // changed, and the text waits behind it. A release after text need not wait, unlike a press.
      if (keyboardWaits || holds(changedKeys, e.key) || (e.down && textTaken)) {
        keyboardWaits = true;
        later.push_back(std::move(e));
        continue;
      }
      const std::size_t i = Index(e.key);
      // An event that repeats the current state is dropped without marking the key as changed, so
      // it holds nothing back.
      if (held_[i] == e.down) continue;
      held_[i] = e.down;
      (e.down ? pressed_ : released_)[i] = true;
      add(changedKeys, e.key);
    } else if (e.kind == Event::Text) {
      if (keyboardWaits) {
        later.push_back(std::move(e));
        continue;
      }
      text_ += e.text;
      textTaken = true;
    } else if (e.kind == Event::Scroll) {
      // Scroll and hover events never wait, even when keys or touches queued before them do; the
      // steps of one frame add up.
      scroll_ += e.amount;
    } else {
      mousePosition_ = e.position;
      mouseHovered_ = true;
    }
  }
  // Both buffers keep their storage from frame to frame.
  queue_.swap(later);

  // Readers get copies that stay fixed until the next BeginFrame, ordered by finger id, so the
  // mouse comes first when it is down.
  touches_.clear();
  for (const auto& f : fingers_) touches_.push_back(f.touch);
  std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

}  // namespace engine
