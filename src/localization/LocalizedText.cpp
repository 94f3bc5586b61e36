/*
 * Connects scene components to the string store: labels translate their key, and the language
 * component picks a tag and reloads the tables. A label already written follows a language change
 * only when its Refresh runs again.
 */
#include "src/localization/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "src/localization/Localizer.h"

void LocalizedText::Refresh() {
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Error("LocalizedText " + gameObject().Path() + " has no Text to write \"" + key + "\" into");
    return;
  }
  // An unknown key shows as its own token, such as "${Start}".
  label->text = Localizer::Translate("${" + key + "}");
}

void GameLanguage::Awake() {
  std::string tag = language;
  if (tag.empty()) tag = engine::Device::systemLanguage() == engine::SystemLanguage::Spanish ? "es" : "en";
  // Selecting first also creates the instance that is dereferenced below.
  Localizer::SelectLanguage(tag);
  // Tokens inside texts are filled in for the language current at a load: load again in this one.
  Localizer::instance->Refresh();
}

ENGINE_COMPONENT(LocalizedText) {
  type.Field("key", &LocalizedText::key);
  type.Method("Refresh", &LocalizedText::Refresh);
}
ENGINE_COMPONENT(GameLanguage) { type.Field("language", &GameLanguage::language); }
