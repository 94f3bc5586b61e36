/*
 * Registers the label and language-choice components with the engine's reflection registry.
 */
#include "src/localization/LocalizationTypes.h"

#include "engine/core/Reflection.h"
#include "src/localization/LocalizedText.h"

void RegisterLocalizationTypes() {
  engine::Register<LocalizedText>();
  engine::Register<GameLanguage>();
}
