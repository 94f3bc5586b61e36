#include "src/ads/VenmarkServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "src/account/EventManagerBase.h"
#include "src/ads/DynamicAdManager.h"
#include "src/location/LocationService.h"
#include "src/net/WebComms.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/WebViewController.h"

namespace Quorvell::Venmark {

ENGINE_COMPONENT(VenmarkServices) {}

// In a duplicate overlay this is destroyed before it wakes, so only the first overlay connects.
void VenmarkServices::Awake() {
  engine::GameObject& root = transform().root().gameObject();
  overlay_ = root.GetComponentInChildren<VenmarkUIManager>(true);
  adManager_ = root.GetComponentInChildren<DynamicAdManager>(true);
  Connect();
}

void VenmarkServices::OnDestroy() { Disconnect(); }

// Events first, so that what the overlay sends as it starts reaches the backend; the backend
// client's listeners before the overlay's services, so that an answer finds its listener.
void VenmarkServices::Connect() {
  EventManagerBase::sender = &Net::WebComms::EventSender();
  Net::WebComms::overlay = overlay_;
  Net::WebComms::adManager = adManager_;
  OverlayServices::Install(this);
  Net::LocationService::windows = this;
}

// In the reverse order; each only while it is still this overlay's.
void VenmarkServices::Disconnect() {
  if (Net::LocationService::windows == this) Net::LocationService::windows = nullptr;
  if (&OverlayServices::Current() == this) OverlayServices::Install(nullptr);
  if (adManager_ && Net::WebComms::adManager == adManager_) Net::WebComms::adManager = nullptr;
  if (overlay_ && Net::WebComms::overlay == overlay_) Net::WebComms::overlay = nullptr;
  if (EventManagerBase::sender == &Net::WebComms::EventSender()) EventManagerBase::sender = nullptr;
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
