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
  if (instance && instance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  allTextObjects.clear();
  if (canvas)
    for (QVMLocalizedText* label : canvas->GetComponentsInChildren<QVMLocalizedText>()) allTextObjects.emplace_back(label);
  const bool spanishDevice = engine::Device::systemLanguage() == engine::SystemLanguage::Spanish;
  engine::Settings().SetInt("Language", static_cast<int>(spanishDevice ? Language::SPANISH : Language::ENGLISH));
  // The overlay starts in English whatever the device says; only the menu switches it.
  _shownLanguage = Language::ENGLISH;
  LoadLocalizedText("QVMLocalizationFile");
}

void QVMLocalizationManager::Start() {
  if (instance.Get() == this) SetAllTextObjects();
}

void QVMLocalizationManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

std::string QVMLocalizationManager::GetLocalizedValue(const std::string& key) const {
  const auto entry = localizedText.find(key);
  return entry == localizedText.end() ? missingTextString : entry->second[static_cast<int>(_shownLanguage)];
}

void QVMLocalizationManager::SetGameLanguage(Language currentLanguage) {
  if (!instance) return;
  instance->_shownLanguage = currentLanguage;
  engine::Settings().SetInt("Language", static_cast<int>(currentLanguage));
  instance->SetAllTextObjects();
}

void QVMLocalizationManager::SetAllTextObjects() {
  for (const auto& label : allTextObjects)
    if (label) label->SetText();
}

void QVMLocalizationManager::LoadLocalizedText(const std::string& fileName) {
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
    if (!read.error.empty()) engine::Log::Error(read.error);
    for (const LocalizationEntry& entry : read.entries) {
      if (!localizedText.emplace(entry.key, std::array{entry.english, entry.spanish}).second) {
        engine::Log::Error(entry.key);
        engine::Log::Error(fileName + ": the key \"" + entry.key + "\" appears twice; the first one is kept");
      }
    }
    engine::Log::Info("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) + " entries");
  }
  isReady = true;
}

ENGINE_COMPONENT(QVMLocalizationManager) {
  type.Field("canvas", &QVMLocalizationManager::canvas);
  type.Method("SetAllTextObjects", &QVMLocalizationManager::SetAllTextObjects)
      .Method("SetGameLanguage_English", &QVMLocalizationManager::SetGameLanguage_English)
      .Method("SetGameLanguage_Spanish", &QVMLocalizationManager::SetGameLanguage_Spanish);
}

}  // namespace Quorvell::Venmark
