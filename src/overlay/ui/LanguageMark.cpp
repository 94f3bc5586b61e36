/*
 * Checks the overlay's language every frame and switches the mark to match, touching it only on a
 * change; without a localization manager the mark is off.
 */
#include "src/overlay/ui/LanguageMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace Quorvell::Venmark::UI {

void LanguageMark::LateUpdate() {
  const bool shown = QVMLocalizationManager::instance && QVMLocalizationManager::instance->GameLanguage() == language;
  if (mark && mark->activeSelf() != shown) mark->SetActive(shown);
}

ENGINE_COMPONENT(LanguageMark) {
  type.Field("language", &LanguageMark::language).Field("mark", &LanguageMark::mark);
}

}  // namespace Quorvell::Venmark::UI
