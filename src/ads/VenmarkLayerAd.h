#pragma once
// The overlay's slide-out tray ad: the main picture in a raw image, an arrow mirrored while the
// tray is closed, an attention icon that fades in on the closed tray.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "src/ads/DynamicAd.h"
#include "src/overlay/ui/SimplePanel.h"
#include "src/tween/TweenAlpha_VM.h"

namespace Quorvell::Venmark {

/// A tray ad on the overlay.
class VenmarkLayerAd : public DynamicAd {
 public:
  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::Image> arrowImage;
  engine::Ref<TweenAlpha_VM> notificationIcon;

  void SetToDefaults() override;
  void SetMainTexture(TextureHandle t) override;
  /// Closes an open tray, opens a closed one.
  void TrayButton_OnTap();
  /// Slides the tray out; nothing while no main picture has loaded.
  void OpenAd();
  void CloseAd();
  /// Takes the tray off the screen.
  void HideAd();
  /// Opens the sponsor's link in the device's browser.
  void OnTap();
  [[nodiscard]] bool isOpen() const { return panel_ && panel_->showing; }

 protected:
  void Start() override;

 private:
  engine::Ref<UI::SimplePanel> panel_;
};
ENGINE_REFLECTED(VenmarkLayerAd);

}  // namespace Quorvell::Venmark
