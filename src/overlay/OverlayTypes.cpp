#include "src/overlay/OverlayTypes.h"

#include "engine/core/Reflection.h"
#include "src/overlay/OpenURL.h"
#include "src/overlay/QVMLocalizationManager.h"
#include "src/overlay/QVMLocalizedText.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/WebViewController.h"
#include "src/overlay/ui/AlphaSetsInteractable.h"
#include "src/overlay/ui/ErrorPanel.h"
#include "src/overlay/ui/LanguageMark.h"
#include "src/overlay/ui/LoadingPanel.h"
#include "src/overlay/ui/OverlayFadeController.h"
#include "src/overlay/ui/SimplePanel.h"
#include "src/overlay/ui/VMBadgePopup.h"
#include "src/overlay/ui/VMDarkener.h"
#include "src/overlay/ui/VMMessageBanner.h"
#include "src/overlay/ui/VenmarkButton.h"

namespace Quorvell::Venmark {

void RegisterOverlayTypes() {
  engine::Register<QVMLocalizationManager>();
  engine::Register<UI::LanguageMark>();
  engine::Register<UI::VMMessageBanner>();
  engine::Register<UI::AlphaSetsInteractable>();
  engine::Register<UI::LoadingPanel>();
  engine::Register<UI::OverlayFadeController>();
  engine::Register<UI::ErrorPanel>();
  engine::Register<UI::VMDarkener>();
  engine::Register<UI::VMBadgePopup>();
  engine::Register<UI::SimplePanel>();
  engine::Register<UI::VenmarkButton>();
  engine::Register<VenmarkUIManager>();
  engine::Register<OpenURL>();
  engine::Register<QVMLocalizedText>();
  engine::Register<WebViewController>();
}

}  // namespace Quorvell::Venmark
