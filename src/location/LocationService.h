#pragma once
// The location permission, the device's location switch and one position fix, handed to
// GetZipCode. On the desktop the permission is the player's answer in the overlay's window,
// kept in the settings under "LocationPermission".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/location/LocationWindows.h"

namespace Quorvell::Net {

/// Permission and position fix.
class LocationService : public engine::Component {
 public:
  static inline engine::Ref<LocationService> instance;
  /// The overlay's windows, while the overlay exists.
  static inline LocationWindows* windows = nullptr;
  /// Back to what a fresh start finds: no windows connected.
  static void Reset() { windows = nullptr; }

  /// The first call in the component's life starts the flow; later calls do nothing.
  void StartLocationServices();
  /// With the permission: asks for it (granted at once); refused before: nothing; otherwise the
  /// overlay's permission window.
  void Initialize();
  [[nodiscard]] bool CheckPermission() const;
  /// Grants the permission (the player allowed it in the window) and starts a fix.
  void RequestPermission();
  void OnAllow();
  /// The iOS permission callback: "true" starts a fix.
  void OnIosAllow(const std::string& permissionWasGranted);
  /// The window's "Not now": the refusal is kept, so later launches do not ask again.
  void OnDeny();
  void GetLocation() { RequestPermission(); }
  [[nodiscard]] bool CheckLocationServicesActive() const;

  /// One position fix: up to 20 checks a second apart, then the lookup.
  engine::Routine StartLocationService();
  /// Polls the location switch every 3 s until the user turns it on.
  engine::Routine checkForLocationServicesOn();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool sawLocationWindowAlready = false;
};
ENGINE_REFLECTED(LocationService);

}  // namespace Quorvell::Net
