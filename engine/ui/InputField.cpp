/*
 * Keeps a line of UTF-8 text and edits it from key input while focused. Activation makes the field
 * the event system's selected object; Update ends the edit once that no longer holds, and
 * otherwise builds a new string and passes it to SetText, which filters, shortens and reports it.
 * LateUpdate copies the state to the text, hint and background.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first look like 10xxxxxx; the dot U+2022 is E2 80 A2, one
// lead byte and two of these.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

void DropLastCodePoint(std::string& s) {
  while (!s.empty() && IsContinuation(s.back())) s.pop_back();
  if (!s.empty()) s.pop_back();
}

}  // namespace

bool InputField::AcceptsPointer() const { return interactable && isActiveAndEnabled(); }

std::string InputField::Filtered(std::string_view typed) const {
  std::string out;
  for (char c : typed) {
    // Where char is signed, bytes from 0x80 up would be negative and fall under the
    // control-character test.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) continue;  // no line breaks or control characters in one line
    if (contentType == ContentType::Number && !((c >= '0' && c <= '9') || c == '-' || c == '.')) continue;
    if (contentType == ContentType::Email && c == ' ') continue;
    out += c;
  }
  return out;
}

void InputField::SetText(std::string newText) {
  std::string filtered = Filtered(newText);
  if (characterLimit > 0)
    while (CodePoints(filtered) > static_cast<std::size_t>(characterLimit)) DropLastCodePoint(filtered);
  // Update calls this in each focused frame, so an unchanged text must not fire the event.
  if (filtered == text) return;
  text = std::move(filtered);
  onValueChanged.Invoke(text);
}

std::string InputField::displayText() const {
  if (contentType != ContentType::Password) return text;
  std::string dots;
  for (std::size_t i = CodePoints(text); i > 0; --i) dots += "\u2022";
  return dots;
}

void InputField::ActivateInputField() {
  if (focused_ || !AcceptsPointer()) return;
  focused_ = true;
  // As on a desktop, focusing selects the whole text, so typing replaces a prefilled value.
  allSelected_ = !text.empty();
  world().Service<EventSystem>().SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event so that a listener calling back in here cannot end the edit twice.
  focused_ = false;
  onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Update() {
  if (!focused_) return;
  if (world().Service<EventSystem>().selected() != &gameObject() || !AcceptsPointer()) {
    DeactivateInputField();
    return;
  }
  const Input& input = world().Service<Input>();
  std::string edited = text;
  const bool erase = input.GetKeyDown(Key::Backspace) || input.GetKeyDown(Key::Delete);
  if (allSelected_ && (erase || !input.inputString().empty())) {
    edited.clear();
    allSelected_ = false;
  } else if (erase) {
    DropLastCodePoint(edited);
  }
  // Runs after the replacement, so an arrow key pressed together with a character does not save
  // the old text.
  for (const Key caretKey : {Key::Left, Key::Right, Key::Home, Key::End})
    if (input.GetKeyDown(caretKey)) allSelected_ = false;
  edited += input.inputString();
  SetText(edited);
  // Comes after SetText so that onEndEdit receives characters typed in this same frame.
  if (input.GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::LateUpdate() {
  if (Text* shown = textComponent.Get()) shown->text = displayText();
  if (Text* hint = placeholder.Get()) hint->SetEnabled(text.empty());
  if (Graphic* background = gameObject().GetComponent<Graphic>()) background->stateTint = focused_ ? focusedColor : Color::White();
}

}  // namespace engine
