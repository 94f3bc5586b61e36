#pragma once
// An overlay label that names its text by key and shows it in the overlay's language.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quorvell::Venmark {

/// Refreshes the UI text on its own object from the overlay's table (and, per language, its font
/// size and position).
class QVMLocalizedText : public engine::Component {
 public:
  std::string key;
  int englishSize = 24;
  int spanishSize = 24;
  bool isSized = false;
  bool isChangedPosition = false;
  engine::Vector2 englishPosition{};
  engine::Vector2 spanishPosition{};
  /// Refreshes leave the label alone: its text is written by code as plain text.
  bool suppress = false;

  /// `key` = `newKey`, then SetText.
  void SetKey(const std::string& newKey);
  /// Shows the key's text in the shown language; an empty text leaves the label as it was.
  void SetText();
};
ENGINE_REFLECTED(QVMLocalizedText);

}  // namespace Quorvell::Venmark
