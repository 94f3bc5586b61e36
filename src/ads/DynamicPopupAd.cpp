/*
 * An ad slot shown as a window, whose visibility is the showing flag of the SimplePanel on the
 * same object. Main pictures taken by the slot are passed on to the window's image. While visible,
 * it watches each frame for a badge pop-up and for the Escape key, and closing it may also lift
 * the overlay's darkening.
 */
#include "src/ads/DynamicPopupAd.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/ui/OverlayFadeController.h"
#include "src/overlay/ui/SimplePanel.h"
#include "src/overlay/ui/VMBadgePopup.h"

namespace Quorvell::Venmark {
namespace {

bool Showing(const engine::Ref<UI::SimplePanel>& panel) { return panel && panel->showing; }

bool BadgePopupShowing() {
  const VenmarkUIManager* overlay = VenmarkUIManager::instance.Get();
  return overlay && overlay->badgePopup && Showing(overlay->badgePopup->popupPanel);
}

}  // namespace

ENGINE_COMPONENT_DERIVED(DynamicPopupAd, DynamicAd) {
  type.Field("image", &DynamicPopupAd::image)
      .Field("openUrl", &DynamicPopupAd::openUrl)
      .Field("windowCloser", &DynamicPopupAd::windowCloser);
  type.Method("ShowAd", &DynamicPopupAd::ShowAd)
      .Method("HideAd", &DynamicPopupAd::HideAd)
      .Method("Visit_OnClick", &DynamicPopupAd::Visit_OnClick);
}

void DynamicPopupAd::Start() {
  SetToDefaults();
  if (windowCloser) windowCloser->SetActive(false);
}

void DynamicPopupAd::SetToDefaults() {
  DynamicAd::SetToDefaults();
  // The base sets loadedMainImage directly without calling SetMainTexture, so the image on screen
  // has to be updated here.
  if (image) image->SetTexture(DefaultPicture(defaultMainImage));
}

void DynamicPopupAd::SetMainTexture(TextureHandle t) {
  DynamicAd::SetMainTexture(std::move(t));
  // Reads the stored member because t has already been moved from.
  if (image) image->SetTexture(loadedMainImage);
}

void DynamicPopupAd::Update() {
  if (!IsVisible()) return;
  // Once a badge has turned the closer on, it stays on after the badge goes, until HideAd turns it
  // off.
  if (BadgePopupShowing() && windowCloser) windowCloser->SetActive(true);
  // The window's close button by key; a badge over the ad takes the key first.
  if (!BadgePopupShowing() && world().Service<engine::Input>().GetKeyDown(engine::Key::Escape)) HideAd();
}

void DynamicPopupAd::ShowAd() {
  if (auto* panel = gameObject().GetComponent<UI::SimplePanel>()) panel->Show();
}

void DynamicPopupAd::HideAd() {
  if (auto* panel = gameObject().GetComponent<UI::SimplePanel>()) panel->Hide();
  const VenmarkUIManager* overlay = VenmarkUIManager::instance.Get();
  // The darkening is shared with other panels: closing an ad while the main menu is showing leaves
  // it in place.
  if (overlay && !BadgePopupShowing() && !Showing(overlay->mainMenuPanel) && !Showing(overlay->signInPanel) && overlay->overlayFade)
    overlay->overlayFade->Undarken();
  if (windowCloser) windowCloser->SetActive(false);
}

bool DynamicPopupAd::IsVisible() const {
  const auto* panel = gameObject().GetComponent<UI::SimplePanel>();
  return panel && panel->showing;
}

void DynamicPopupAd::Visit_OnClick() {
  if (!openUrl) return;
  // Filled in at each click, so the page opens with the title and link of the latest answer.
  openUrl->pageTitle = loadedText;
  openUrl->URL = loadedSponsorURL;
  openUrl->Launch();
}

}  // namespace Quorvell::Venmark
