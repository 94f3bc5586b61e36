/*
 * Runs a tray ad with two separate states: the panel slides between open and closed, while HideAd
 * switches the whole game object off. OpenAd undoes both, and the arrow and the notification icon
 * follow the open and closed states.
 */
#include "src/ads/VenmarkLayerAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/device/Device.h"

namespace Quorvell::Venmark {

ENGINE_COMPONENT_DERIVED(VenmarkLayerAd, DynamicAd) {
  type.Field("image", &VenmarkLayerAd::image)
      .Field("arrowImage", &VenmarkLayerAd::arrowImage)
      .Field("notificationIcon", &VenmarkLayerAd::notificationIcon);
  type.Method("TrayButton_OnTap", &VenmarkLayerAd::TrayButton_OnTap)
      .Method("OpenAd", &VenmarkLayerAd::OpenAd)
      .Method("CloseAd", &VenmarkLayerAd::CloseAd)
      .Method("HideAd", &VenmarkLayerAd::HideAd)
      .Method("OnTap", &VenmarkLayerAd::OnTap);
}

void VenmarkLayerAd::Start() {
  // The base calls the virtual SetToDefaults, so the override below also fills the raw image.
  DynamicAd::Start();
  if (defaultMainImage.empty()) HideAd();
  panel_ = gameObject().GetComponent<UI::SimplePanel>();
}

void VenmarkLayerAd::SetToDefaults() {
  DynamicAd::SetToDefaults();
  if (image) image->SetTexture(DefaultPicture(defaultMainImage));
}

void VenmarkLayerAd::SetMainTexture(TextureHandle t) {
  // Passes a copy of the handle, since `t` is still needed for the raw image.
  DynamicAd::SetMainTexture(t);
  if (image) image->SetTexture(std::move(t));
}

void VenmarkLayerAd::TrayButton_OnTap() {
  // Without a panel isOpen() is false, so each tap then goes to OpenAd.
  if (isOpen()) {
    CloseAd();
  } else {
    OpenAd();
  }
}

void VenmarkLayerAd::OpenAd() {
  if (!loadedMainImage) return;
  // Brings back a tray that HideAd switched off, such as one that started without a default
  // picture.
  gameObject().SetActive(true);
  if (arrowImage) arrowImage->transform().localScale = {1, 1, 1};
  if (notificationIcon) TweenerExtensions::PlayReverse_FromBeginning(*notificationIcon);
  if (panel_) panel_->Show();
}

void VenmarkLayerAd::CloseAd() {
  if (arrowImage) arrowImage->transform().localScale = {-1, 1, 1};
  if (notificationIcon) notificationIcon->Play(true);
  if (panel_) panel_->Hide();
}

void VenmarkLayerAd::HideAd() { gameObject().SetActive(false); }

void VenmarkLayerAd::OnTap() { engine::Device::OpenURL(loadedSponsorURL); }

}  // namespace Quorvell::Venmark
