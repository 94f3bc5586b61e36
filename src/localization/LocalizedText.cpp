/*
 * Writes translated texts into labels and decides which language they come from. GameLanguage
 * settles on a tag in Awake, has Localizer select it and reload, and raises the matching callbacks
 * in Start. A later pick stores the tag, reloads, rewrites the labels found in the world and
 * raises the callbacks again, in that order, so listeners run when the new texts are in place.
 */
#include "src/localization/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/services/Services.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Text.h"
#include "src/localization/Localizer.h"

void LocalizedText::Refresh() {
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Error("LocalizedText " + gameObject().Path() + " has no Text to write \"" + key + "\" into");
    return;
  }
  label->text = Localizer::Translate("${" + key + "}");
}

namespace {
constexpr const char* kPickedLanguage = "PickedLanguage";

void Select(const std::string& tag) {
  // This call creates the shared Localizer if there is none yet, so the instance used below
  // exists.
  Localizer::SelectLanguage(tag);
  // Tokens inside texts are filled in for the language current at a load: load again in this one.
  Localizer::instance->Refresh();
}
}  // namespace

void GameLanguage::Awake() {
  std::string tag = language;
  if (tag.empty()) tag = engine::Settings().GetString(kPickedLanguage, "");
  // Checks a stored tag but not one set in `language`: a stored "fr" is logged, deleted and
  // replaced by the device's choice, while a scene's "fr" goes on to Localizer's own fallback.
  if (!tag.empty() && tag != "en" && tag != "es" && language.empty()) {
    engine::Log::Error("settings: \"" + std::string(kPickedLanguage) + "\" holds \"" + tag +
                       "\", which is neither en nor es; the device's language is used");
    engine::Settings().DeleteKey(kPickedLanguage);
    tag.clear();
  }
  if (tag.empty()) tag = engine::Device::systemLanguage() == engine::SystemLanguage::Spanish ? "es" : "en";
  Select(tag);
}

void GameLanguage::Pick(const std::string& tag) {
  engine::Settings().SetString(kPickedLanguage, tag);
  Select(tag);
  for (LocalizedText* label : world().FindObjectsOfType<LocalizedText>()) label->Refresh();
  Announce();
}

// A current language other than "es", even an empty one, raises onEnglish.
void GameLanguage::Announce() const { (Localizer::CurrentLanguage() == "es" ? onSpanish : onEnglish).Invoke(); }

ENGINE_COMPONENT(LocalizedText) {
  type.Field("key", &LocalizedText::key);
  type.Method("Refresh", &LocalizedText::Refresh);
}
ENGINE_COMPONENT(GameLanguage) {
  type.Field("language", &GameLanguage::language)
      .Field("onEnglish", &GameLanguage::onEnglish)
      .Field("onSpanish", &GameLanguage::onSpanish);
  type.Method("UseEnglish", &GameLanguage::UseEnglish).Method("UseSpanish", &GameLanguage::UseSpanish);
}
