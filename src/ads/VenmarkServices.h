#pragma once
// Plugs the web view, the ads and the location step into the overlay, and the overlay's location
// windows into the location step, while it exists. One lives on the overlay root.
#include "engine/core/Component.h"
#include "src/location/LocationWindows.h"
#include "src/overlay/OverlayServices.h"

namespace Quorvell::Venmark {

/// The overlay's services and the location step's windows.
class VenmarkServices : public engine::Component, public OverlayServices, public Net::LocationWindows {
 public:
  void OpenURL(const std::string& url, const std::string& title) override;
  void ShowMainMenuAds(float delaySeconds) override;
  void CloseFullscreenAds() override;
  void HideAdPopup() override;
  void RequestLocationPermission() override;
  void ShowLocationPermissionWindow() override;
  void ShowLocationServicesOffWindow() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Quorvell::Venmark
