#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/EventCallback.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace engine {

enum class ContentType { Standard, Password, Email, Number };

/// A one-line text entry: a tap focuses it and selects its text (typing or Backspace then
/// replaces it, an arrow key keeps it), typed text and Backspace edit it, Return or a tap
/// elsewhere ends the edit (onEndEdit). Passwords show as dots (U+2022).
class InputField : public Component, public PointerHandler {
 public:
  std::string text;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  Ref<Text> placeholder;
  Ref<Text> textComponent;
  EventCallbackListOf<std::string> onValueChanged;
  EventCallbackListOf<std::string> onEndEdit;
  /// Tints the field's own graphic (its background) while it has the focus.
  Color focusedColor{1, 0.96f, 0.82f, 1};

  [[nodiscard]] bool isFocused() const { return focused_; }
  /// Whether the whole text is selected (from the focus until an edit or an arrow key).
  [[nodiscard]] bool isAllSelected() const { return allSelected_; }
  void ActivateInputField();
  void DeactivateInputField();
  /// Replaces the text (limits and content type applied); fires onValueChanged when it changes.
  void SetText(std::string newText);
  /// What the text component shows: the text, or a dot per character for passwords.
  [[nodiscard]] std::string displayText() const;

  void OnPointerClick(const PointerEvent& event) override;
  [[nodiscard]] bool AcceptsPointer() const override;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  [[nodiscard]] std::string Filtered(std::string_view typed) const;
  bool focused_ = false;
  bool allSelected_ = false;
};
ENGINE_REFLECTED(InputField);

}  // namespace engine

ENGINE_ENUM(engine::ContentType, Standard, Password, Email, Number)
