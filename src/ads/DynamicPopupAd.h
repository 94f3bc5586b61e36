#pragma once
// A full-screen ad window: the main picture in a raw image, a visit button that opens the sponsor
// page in the web view, a close button that Escape works too, and a second closing control that
// appears when a badge pop-up covers the ad.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "src/ads/DynamicAd.h"
#include "src/overlay/OpenURL.h"

namespace Quorvell::Venmark {

/// A full-screen ad.
class DynamicPopupAd : public DynamicAd {
 public:
  engine::Ref<engine::RawImage> image;
  engine::Ref<OpenURL> openUrl;
  engine::Ref<engine::GameObject> windowCloser;

  void SetToDefaults() override;
  void SetMainTexture(TextureHandle t) override;
  void ShowAd();
  /// Hides the window; the overlay's darkener goes only when nothing else of the overlay needs it.
  void HideAd();
  [[nodiscard]] bool IsVisible() const;
  /// Opens the sponsor page in the web view, titled with the ad's text.
  void Visit_OnClick();

 protected:
  void Start() override;
  void Update() override;
};
ENGINE_REFLECTED(DynamicPopupAd);

}  // namespace Quorvell::Venmark
