#pragma once
// Keeps a canvas group's input in step with its transparency.
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace Quorvell::Venmark::UI {

/// A group takes input exactly while it is visible at all, so a faded-out panel cannot be tapped.
class AlphaSetsInteractable : public engine::Component {
 protected:
  void Start() override;
  void Update() override;

 private:
  engine::CanvasGroup* canvasGroup = nullptr;
};
ENGINE_REFLECTED(AlphaSetsInteractable);

}  // namespace Quorvell::Venmark::UI
