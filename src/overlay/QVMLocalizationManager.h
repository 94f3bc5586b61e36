#pragma once
// The overlay's own English and Spanish texts, loaded from the resource "QVMLocalizationFile".
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace Quorvell::Venmark {

class QVMLocalizedText;

/// The overlay's languages; the value indexes an entry's texts.
enum class Language : int { ENGLISH = 0, SPANISH = 1 };

/// Answers the overlay's text look-ups in the language shown and refreshes its labels.
class QVMLocalizationManager : public engine::Component {
 public:
  static inline engine::Ref<QVMLocalizationManager> instance;

  /// Root of the overlay canvas whose labels are refreshed together.
  engine::Ref<engine::GameObject> canvas;
  /// The labels active under `canvas` on creation.
  std::vector<engine::Ref<QVMLocalizedText>> allTextObjects;

  /// The entry for `key` in the shown language, or "Localized text not found".
  [[nodiscard]] std::string GetLocalizedValue(const std::string& key) const;
  /// `text` in the shown language when the table has it as a key (the overlay's fixed messages,
  /// such as the sign-in errors, are keyed by their English), else `text` as it stands.
  [[nodiscard]] std::string InShownLanguage(const std::string& text) const;
  /// Shows `currentLanguage`, stores it under "Language" as the player's choice for the next
  /// launches and refreshes every collected label.
  void SetGameLanguage(Language currentLanguage);
  void SetGameLanguage_English() { SetGameLanguage(Language::ENGLISH); }
  void SetGameLanguage_Spanish() { SetGameLanguage(Language::SPANISH); }
  /// Shows a language the rest of the program chose (the game's, at start) on every collected
  /// label, without taking it for the player's pick.
  void ShowEnglish() { Show(Language::ENGLISH); }
  void ShowSpanish() { Show(Language::SPANISH); }
  [[nodiscard]] Language GameLanguage() const { return _shownLanguage; }
  /// Changes the shown language without refreshing anything.
  void GameLanguage(Language language) { _shownLanguage = language; }
  /// Refreshes every collected label, in order.
  void SetAllTextObjects();
  /// Replaces the table with the entries of the text resource `fileName`.
  void LoadLocalizedText(const std::string& fileName);
  [[nodiscard]] bool GetIsReady() const { return isReady; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// Set once the player has picked a language, which "Language" then holds.
  static constexpr const char* kLanguageChosen = "LanguageChosen";
  /// The language of a new launch (see the definition).
  [[nodiscard]] static Language StartLanguage();
  void Show(Language language);
  std::map<std::string, std::array<std::string, 2>, std::less<>> localizedText;
  bool isReady = false;
  std::string missingTextString = "Localized text not found";
  Language _shownLanguage = Language::ENGLISH;
};
ENGINE_REFLECTED(QVMLocalizationManager);

}  // namespace Quorvell::Venmark

ENGINE_ENUM(Quorvell::Venmark::Language, ENGLISH, SPANISH)
