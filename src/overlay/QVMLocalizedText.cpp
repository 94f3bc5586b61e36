/*
 * Writes a label's wording, and if asked its font size and position, from the localization
 * manager's current language. The manager calls SetText on start and on a language switch, while
 * SetKey does so for a single label. Without a manager or a text component the label stays as it
 * is.
 */
#include "src/overlay/QVMLocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/account/CurrentVenner.h"
#include "src/overlay/QVMLocalizationManager.h"

namespace Quorvell::Venmark {
namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains the placeholder can't
  // loop for ever: "{address}" replaced by "a{address}" at 0 resumes at 10.
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

}  // namespace

void QVMLocalizedText::SetKey(const std::string& newKey) {
  key = newKey;
  SetText();
}

void QVMLocalizedText::SetText() {
  if (suppress || !QVMLocalizationManager::instance) return;
  engine::Text* label = gameObject().GetComponent<engine::Text>();
  if (!label) return;
  const QVMLocalizationManager& manager = *QVMLocalizationManager::instance;
  // An unknown key isn't empty: it puts the manager's missing-text string on the label.
  if (const std::string value = manager.GetLocalizedValue(key); !value.empty()) label->text = value;
  // Works on the label, so after an empty entry it searches the old text.
  if (key == "Email1" || key == "Email2") ReplaceAll(label->text, "{address}", CurrentVenner::emailAddr);
  const bool english = manager.GameLanguage() == Language::ENGLISH;
  if (isSized) label->fontSize = english ? englishSize : spanishSize;
  if (isChangedPosition) {
    const engine::Vector2 position = english ? englishPosition : spanishPosition;
    transform().localPosition = {position.x, position.y, 0};
  }
}

ENGINE_COMPONENT(QVMLocalizedText) {
  type.Field("key", &QVMLocalizedText::key)
      .Field("englishSize", &QVMLocalizedText::englishSize)
      .Field("spanishSize", &QVMLocalizedText::spanishSize)
      .Field("isSized", &QVMLocalizedText::isSized)
      .Field("isChangedPosition", &QVMLocalizedText::isChangedPosition)
      .Field("englishPosition", &QVMLocalizedText::englishPosition)
      .Field("spanishPosition", &QVMLocalizedText::spanishPosition)
      .Field("suppress", &QVMLocalizedText::suppress);
  type.Method("SetText", &QVMLocalizedText::SetText);
}

}  // namespace Quorvell::Venmark
