/*
 * Fills a pop-up with one badge's picture, title and description and opens its panel. ShowBadge
 * keeps the badge and its offline flag, and the tap handler reads both later to decide whether the
 * badge is confirmed. The tap does not close the panel itself; it passes control to VMManager, and
 * Hide is the separate way to close it.
 */
#include "src/overlay/ui/VMBadgePopup.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/platform/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/account/Badge.h"
#include "src/account/BadgeController.h"
#include "src/overlay/QVMLocalizationManager.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/ui/SimplePanel.h"

namespace Quorvell::Venmark::UI {
namespace {

/// A sprite covering the whole picture, pivot at its centre.
std::shared_ptr<const engine::Sprite> WholePicture(std::shared_ptr<const engine::Texture> picture) {
  auto sprite = std::make_shared<engine::Sprite>(engine::WholeSprite(std::move(picture)));
  sprite->pivot = {0.5f, 0.5f};
  return sprite;
}

}  // namespace

void VMBadgePopup::ShowBadge(std::shared_ptr<Badge> newBadge, bool offline) {
  // A null badge leaves the pop-up as it was, with the earlier badge still held.
  if (!newBadge) return;
  currentBadge = std::move(newBadge);
  if (badgeImage) {
    // A picture object of zero width counts as missing, just like a null one, and takes the
    // fallback branch.
    if (currentBadge->image && currentBadge->image->width() > 0) {
      badgeImage->SetSprite(WholePicture(currentBadge->image));
    } else {
      engine::Log::Warning("Badge \"" + currentBadge->title + "\" has no picture; showing " + fallbackPicture);
      badgeImage->SetSprite(fallbackPicture.empty() ? nullptr : engine::LoadSprite(world(), fallbackPicture));
    }
  }
  // Without a localization manager the default title and description are used.
  const bool spanish = QVMLocalizationManager::instance &&
                       QVMLocalizationManager::instance->GameLanguage() == Language::SPANISH;
  if (badgeTitleLabel) badgeTitleLabel->text = spanish ? currentBadge->title_sp : currentBadge->title;
  if (badgeDescLabel) badgeDescLabel->text = spanish ? currentBadge->desc_sp : currentBadge->desc;
  lastBadgeWasOfflineMode = offline;
  if (popupPanel) popupPanel->Show();
}

void VMBadgePopup::ContinueButton_OnTap() {
  // A badge shown offline stays held after the tap, so shownBadge() still returns it; a confirmed
  // one is released.
  if (!lastBadgeWasOfflineMode) {
    BadgeController::ConfirmedViewedBadge(currentBadge);
    currentBadge.reset();
  }
  if (VMManager) VMManager->BadgePopupContinueButton_OnTap();
}

void VMBadgePopup::Hide() {
  if (popupPanel) popupPanel->Hide();
}

ENGINE_COMPONENT(VMBadgePopup) {
  type.Field("VMManager", &VMBadgePopup::VMManager)
      .Field("popupPanel", &VMBadgePopup::popupPanel)
      .Field("badgeImage", &VMBadgePopup::badgeImage)
      .Field("badgeTitleLabel", &VMBadgePopup::badgeTitleLabel)
      .Field("badgeDescLabel", &VMBadgePopup::badgeDescLabel)
      .Field("fallbackPicture", &VMBadgePopup::fallbackPicture);
  type.Method("ContinueButton_OnTap", &VMBadgePopup::ContinueButton_OnTap).Method("Hide", &VMBadgePopup::Hide);
}

}  // namespace Quorvell::Venmark::UI
