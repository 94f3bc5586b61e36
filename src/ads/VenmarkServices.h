#pragma once
// The account layer's composition root; one lives on the overlay. While it exists it connects the
// backend client to the overlay and the ad manager of its own overlay, plugs the web view, the ads
// and the location step into the overlay, and the overlay's location windows into the location
// step; it disconnects them in the reverse order. The parts never connect themselves.
#include "engine/core/Component.h"
#include "src/location/LocationWindows.h"
#include "src/overlay/OverlayServices.h"

namespace Quorvell::Venmark {

class DynamicAdManager;
class VenmarkUIManager;

/// The overlay's services, the location step's windows, and the wiring between the parts.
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

 private:
  void Connect();
  void Disconnect();

  /// The parts of this overlay, found when it wakes.
  VenmarkUIManager* overlay_ = nullptr;
  DynamicAdManager* adManager_ = nullptr;
};
ENGINE_REFLECTED(VenmarkServices);

}  // namespace Quorvell::Venmark
