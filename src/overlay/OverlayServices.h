#pragma once
// What the overlay asks of the web view, the ads and the location service. Until the overlay's
// composition root plugs them in with Install, the calls are only logged: nothing claims to have happened.
#include <string>

namespace Quorvell::Venmark {

/// The web view, ad and location calls the overlay makes.
class OverlayServices {
 public:
  virtual ~OverlayServices() = default;
  /// Opens `url` in the in-app web view under `title` (WebViewController::OpenURL).
  virtual void OpenURL(const std::string& url, const std::string& title) = 0;
  /// Brings in the main-menu ads after `delaySeconds` of real time (DynamicAdManager::ShowMainMenuAds).
  virtual void ShowMainMenuAds(float delaySeconds) = 0;
  /// Closes full-screen ads (DynamicAdManager::CloseFullscreenAds).
  virtual void CloseFullscreenAds() = 0;
  /// Hides the zoomed ad pop-up's panel (VMAdPopup).
  virtual void HideAdPopup() = 0;
  /// Asks the device for the location permission (LocationService::RequestPermission).
  virtual void RequestLocationPermission() = 0;

  /// The services plugged in, else the logging ones.
  [[nodiscard]] static OverlayServices& Current();
  /// Plugs `services` in (kept by the caller); null goes back to logging.
  static void Install(OverlayServices* services);
};

}  // namespace Quorvell::Venmark
