/*
 * Connects the overlay and the location step to the objects that do the work, by installing itself
 * as the implementation of both interfaces while it exists. Calls are forwarded to the ad manager,
 * the location service, the overlay manager or a web view looked up per call. A call whose target
 * does not exist does nothing, apart from the warning OpenURL logs.
 */
#include "src/ads/VenmarkServices.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "src/ads/DynamicAdManager.h"
#include "src/location/LocationService.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/WebViewController.h"

namespace Quorvell::Venmark {

ENGINE_COMPONENT(VenmarkServices) {}

void VenmarkServices::Awake() {
  OverlayServices::Install(this);
  Net::LocationService::windows = this;
}

void VenmarkServices::OnDestroy() {
  // Each registration is cleared only if it is still this object, so one that has since been taken
  // over by another stays in place.
  if (&OverlayServices::Current() == this) OverlayServices::Install(nullptr);
  if (Net::LocationService::windows == this) Net::LocationService::windows = nullptr;
}

void VenmarkServices::OpenURL(const std::string& url, const std::string& title) {
  WebViewController* controller = world().FindObjectOfType<WebViewController>(true);
  if (!controller) {
    engine::Log::Warning("No web view to open \"" + title + "\"");
    return;
  }
  controller->OpenURL(url, title);
}

void VenmarkServices::ShowMainMenuAds(float delaySeconds) {
  if (DynamicAdManager::instance) DynamicAdManager::instance->ShowMainMenuAds(delaySeconds);
}

void VenmarkServices::CloseFullscreenAds() {
  if (DynamicAdManager::instance) DynamicAdManager::instance->CloseFullscreenAds();
}

void VenmarkServices::HideAdPopup() {
  // The pop-up belongs to the manager's wiring and may be unset even when the manager exists,
  // hence both checks.
  if (DynamicAdManager::instance && DynamicAdManager::instance->adWindow) DynamicAdManager::instance->adWindow->Hide();
}

void VenmarkServices::RequestLocationPermission() {
  if (Net::LocationService::instance) Net::LocationService::instance->RequestPermission();
}

void VenmarkServices::ShowLocationPermissionWindow() {
  if (VenmarkUIManager::instance) VenmarkUIManager::instance->ShowLocationPermissionWindow();
}

void VenmarkServices::ShowLocationServicesOffWindow() {
  if (VenmarkUIManager::instance) VenmarkUIManager::instance->ShowLocationServicesOffWindow();
}

}  // namespace Quorvell::Venmark
