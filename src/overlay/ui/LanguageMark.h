#pragma once
// Marks the menu's button of the language the overlay shows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/overlay/QVMLocalizationManager.h"

namespace engine {
class GameObject;
}

namespace Quorvell::Venmark::UI {

/// Shows `mark` exactly while the overlay is in `language`.
class LanguageMark : public engine::Component {
 public:
  Language language = Language::ENGLISH;
  engine::Ref<engine::GameObject> mark;

 protected:
  void LateUpdate() override;
};
ENGINE_REFLECTED(LanguageMark);

}  // namespace Quorvell::Venmark::UI
