/*
 * Fills the zoomed pop-up with the picture, text and link it is handed, then shows its panel and
 * darkens the overlay. It keeps no reference to the ad, so the link waits in openURL until
 * VisitLink_OnClick launches it.
 */
#include "src/ads/VMAdPopup.h"

#include "engine/core/Reflection.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/ui/OverlayFadeController.h"

namespace Quorvell::Venmark {

ENGINE_COMPONENT(VMAdPopup) {
  type.Field("popupPanel", &VMAdPopup::popupPanel)
      .Field("zoomImage", &VMAdPopup::zoomImage)
      .Field("descLabel", &VMAdPopup::descLabel)
      .Field("openURL", &VMAdPopup::openURL);
  type.Method("Hide", &VMAdPopup::Hide).Method("VisitLink_OnClick", &VMAdPopup::VisitLink_OnClick);
}

void VMAdPopup::Set(TextureHandle texture, const std::string& text, const std::string& url) {
  if (zoomImage) zoomImage->SetTexture(std::move(texture));
  if (descLabel) descLabel->text = text;
  if (openURL) openURL->URL = url;
}

void VMAdPopup::ShowAd(TextureHandle texture, const std::string& text, const std::string& url) {
  // Filled before the panel shows, so the previous ad's content does not appear.
  Set(std::move(texture), text, url);
  if (popupPanel) popupPanel->Show();
  const VenmarkUIManager* overlay = VenmarkUIManager::instance.Get();
  if (overlay && overlay->overlayFade) overlay->overlayFade->Darken();
}

void VMAdPopup::Hide() {
  if (popupPanel) popupPanel->Hide();
}

void VMAdPopup::VisitLink_OnClick() {
  if (openURL) openURL->Launch();
}

}  // namespace Quorvell::Venmark
