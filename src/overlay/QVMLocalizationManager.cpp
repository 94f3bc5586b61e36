#include "src/overlay/QVMLocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/services/Services.h"
#include "src/overlay/LocalizationFile.h"
#include "src/overlay/QVMLocalizedText.h"

namespace Quorvell::Venmark {

void QVMLocalizationManager::Awake() {
  // A second manager destroys its object before it collects or loads anything; Start and OnDestroy
  // repeat the check, so it can't disturb the first.
  if (instance && instance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  allTextObjects.clear();
  if (canvas)
    for (QVMLocalizedText* label : canvas->GetComponentsInChildren<QVMLocalizedText>()) allTextObjects.emplace_back(label);
  _shownLanguage = StartLanguage();
  LoadLocalizedText("QVMLocalizationFile");
}

// A language the player picked in the menu is kept from launch to launch. Until then "Language"
// records the device's language and the overlay starts in English whatever the device says.
Language QVMLocalizationManager::StartLanguage() {
  auto& settings = engine::Settings();
  if (settings.GetInt(kLanguageChosen, 0) == 1) {
    // The default of -1 sends a missing value into the error branch. With the flag at 1 and 7
    // stored, the error is logged, the flag deleted, and the device's language overwrites the 7.
    const int stored = settings.GetInt("Language", -1);
    if (stored == static_cast<int>(Language::ENGLISH) || stored == static_cast<int>(Language::SPANISH))
      return static_cast<Language>(stored);
    engine::Log::Error("settings: \"Language\" holds " + std::to_string(stored) +
                       ", which is neither 0 (English) nor 1 (Spanish); the overlay starts in English");
    settings.DeleteKey(kLanguageChosen);
  }
  const bool spanishDevice = engine::Device::systemLanguage() == engine::SystemLanguage::Spanish;
  // A Spanish device stores 1 here, yet ENGLISH is returned.
  settings.SetInt("Language", static_cast<int>(spanishDevice ? Language::SPANISH : Language::ENGLISH));
  return Language::ENGLISH;
}

void QVMLocalizationManager::Start() {
  if (instance.Get() == this) SetAllTextObjects();
}

void QVMLocalizationManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

std::string QVMLocalizationManager::GetLocalizedValue(const std::string& key) const {
  const auto entry = localizedText.find(key);
  // SPANISH, value 1, picks the second text. A known key with an empty text returns that empty
  // text, not the missing-text string.
  return entry == localizedText.end() ? missingTextString : entry->second[static_cast<int>(_shownLanguage)];
}

std::string QVMLocalizationManager::InShownLanguage(const std::string& text) const {
  const auto entry = localizedText.find(text);
  return entry == localizedText.end() || entry->second[static_cast<int>(_shownLanguage)].empty()
             ? text
             : entry->second[static_cast<int>(_shownLanguage)];
}

void QVMLocalizationManager::SetGameLanguage(Language currentLanguage) {
  // Works on `instance`, not `this`, so a call on a duplicate changes the live manager.
  if (!instance) return;
  instance->_shownLanguage = currentLanguage;
  engine::Settings().SetInt("Language", static_cast<int>(currentLanguage));
  engine::Settings().SetInt(kLanguageChosen, 1);
  instance->SetAllTextObjects();
}

void QVMLocalizationManager::Show(Language language) {
  _shownLanguage = language;
  SetAllTextObjects();
}

void QVMLocalizationManager::SetAllTextObjects() {
  for (const auto& label : allTextObjects)
    if (label) label->SetText();
}

void QVMLocalizationManager::LoadLocalizedText(const std::string& fileName) {
  // Cleared first, so a failed load leaves an empty table.
  localizedText.clear();
  std::shared_ptr<const engine::TextAsset> text;
  try {
    text = world().Service<engine::Resources>().LoadText(fileName);
  } catch (const engine::AssetError&) {
  }
  if (!text) {
    engine::Log::Error("Cannot find file!");
  } else {
    const LocalizationFileRead read = ReadLocalizationFile(text->text, fileName);
    // An error doesn't end the load: entries that were read still go in.
    if (!read.error.empty()) engine::Log::Error(read.error);
    for (const LocalizationEntry& entry : read.entries) {
      if (!localizedText.emplace(entry.key, std::array{entry.english, entry.spanish}).second) {
        engine::Log::Error(entry.key);
        engine::Log::Error(fileName + ": the key \"" + entry.key + "\" appears twice; the first one is kept");
      }
    }
    engine::Log::Info("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) + " entries");
  }
  // Set after a failure too: it means loading has ended, not that texts exist.
  isReady = true;
}

ENGINE_COMPONENT(QVMLocalizationManager) {
  type.Field("canvas", &QVMLocalizationManager::canvas);
  type.Method("SetAllTextObjects", &QVMLocalizationManager::SetAllTextObjects)
      .Method("SetGameLanguage_English", &QVMLocalizationManager::SetGameLanguage_English)
      .Method("SetGameLanguage_Spanish", &QVMLocalizationManager::SetGameLanguage_Spanish)
      .Method("ShowEnglish", &QVMLocalizationManager::ShowEnglish)
      .Method("ShowSpanish", &QVMLocalizationManager::ShowSpanish);
}

}  // namespace Quorvell::Venmark
