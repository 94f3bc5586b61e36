/*
 * Takes the player from the permission question to one position fix, whose coordinates go to
 * GetZipCode. StartLocationServices runs Initialize once, which decides by the stored answer:
 * granted leads through RequestPermission and OnAllow to the StartLocationService routine, refused
 * stops, and unanswered opens the overlay's window. If the device's location switch is off, the
 * routine ends and checkForLocationServicesOn polls until it can go through the permission steps
 * again. The overlay must have set windows before the player can be asked.
 */
#include "src/location/LocationService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/location/Location.h"
#include "engine/services/Services.h"
#include "src/location/GetZipCode.h"

namespace Quorvell::Net {
namespace {
constexpr const char* kPermissionKey = "LocationPermission";
// The player's answers in the overlay's window, which is the desktop's permission request.
constexpr int kGranted = 1;
// The value 0, read when nothing is stored, matches neither answer and means the player has not
// decided yet.
constexpr int kRefused = 2;
}  // namespace

ENGINE_COMPONENT(LocationService) {
  type.Method("StartLocationServices", &LocationService::StartLocationServices)
      .Method("Initialize", &LocationService::Initialize)
      .Method("RequestPermission", &LocationService::RequestPermission)
      .Method("OnDeny", &LocationService::OnDeny)
      .Method("GetLocation", &LocationService::GetLocation);
}

void LocationService::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    // The duplicate's OnDestroy then finds another instance registered and leaves it alone.
    engine::Destroy(gameObject());
  }
}

void LocationService::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void LocationService::StartLocationServices() {
  if (sawLocationWindowAlready) return;
  // Set before Initialize, so a run that finds no location source uses up the one call too.
  sawLocationWindowAlready = true;
  Initialize();
}

void LocationService::Initialize() {
  // Without any source of positions there is nothing to ask the player about.
  if (!engine::Location::HasSource()) {
    engine::Log::Info("No location source: the ZIP code comes from the player's profile");
    return;
  }
  if (CheckPermission()) {
    RequestPermission();
  } else if (engine::Settings().GetInt(kPermissionKey, 0) == kRefused) {
    // A refused permission is not asked for again, as a phone's system does not ask again.
    engine::Log::Info("ACCESS_FINE_LOCATION id NOT permitted...");
  } else if (windows) {
    windows->ShowLocationPermissionWindow();
  } else {
    engine::Log::Warning("Location permission not granted and no overlay to ask the player");
  }
}

bool LocationService::CheckPermission() const {
  const bool granted = engine::Settings().GetInt(kPermissionKey, 0) == kGranted;
  engine::Log::Info(std::string("Checking Android permission: ") + (granted ? "True" : "False"));
  return granted;
}

void LocationService::RequestPermission() {
  // With a stored grant this only starts a fix; otherwise the grant is written first, replacing
  // even an earlier refusal.
  if (engine::Settings().GetInt(kPermissionKey, 0) == kGranted) {
    engine::Log::Info("ACCESS_FINE_LOCATION is already permitted!!");
    OnAllow();
    return;
  }
  // The desktop's permission request is the overlay's window: the player allowed it there.
  engine::Settings().SetInt(kPermissionKey, kGranted);
  engine::Log::Info("ACCESS_FINE_LOCATION is permitted NOW!!");
  OnAllow();
}

void LocationService::OnDeny() { engine::Settings().SetInt(kPermissionKey, kRefused); }

void LocationService::OnAllow() {
  engine::Log::Info("OnAllow()");
  StartRoutine(StartLocationService());
}

void LocationService::OnIosAllow(const std::string& permissionWasGranted) {
  engine::Log::Info("OnIosAllow()");
  // This path leaves the stored permission untouched, and text other than "true" starts nothing.
  if (permissionWasGranted == "true") StartRoutine(StartLocationService());
}

bool LocationService::CheckLocationServicesActive() const { return engine::Location::Provider().isEnabledByUser(); }

engine::Routine LocationService::StartLocationService() {
  engine::Log::Info("StartLocationServices()");
  engine::LocationProvider& location = engine::Location::Provider();
  if (!location.isEnabledByUser()) {
    engine::Log::Info("Location Services OFF");
    if (windows) windows->ShowLocationServicesOffWindow();
    StartRoutine(checkForLocationServicesOn());
    engine::Log::Info("StartLocationServices() ends: waiting for location services");
    co_return;
  }
  location.Start();
  int maxWait = 20;
  // Waits in one-second steps while the provider is still initializing: one that is ready after
  // three waits leaves maxWait at 17, and after 20 waits the loop ends in any case.
  while (location.status() == engine::LocationStatus::Initializing && maxWait > 0) {
    co_await engine::WaitForSeconds(1);
    --maxWait;
  }
  if (maxWait < 1) engine::Log::Info("Timed out");
  if (location.status() == engine::LocationStatus::Failed) {
    engine::Log::Info("Unable to determine device location");
    co_return;
  }
  engine::Log::Info("Location Status: " + engine::EnumNames<engine::LocationStatus>::Get()[static_cast<std::size_t>(location.status())]);
  // Taken before Stop, and passed on only if a GetZipCode exists; otherwise the fix is dropped.
  const engine::GeoPosition position = location.lastPosition();
  if (GetZipCode::instance) GetZipCode::instance->GetAddress(position.latitude, position.longitude);
  location.Stop();
}

engine::Routine LocationService::checkForLocationServicesOn() {
  while (true) {
    // The wait comes first, so the switch is looked at three seconds after the routine starts at
    // the earliest.
    co_await engine::WaitForSeconds(3);
    if (CheckLocationServicesActive()) {
      engine::Log::Info("Location services enabled by user.");
      RequestPermission();
      Initialize();
      co_return;
    }
  }
}

}  // namespace Quorvell::Net
