#pragma once
// The overlay's two location windows, as the location step asks for them. The overlay's
// composition root (VenmarkServices) puts them in LocationService::windows while it exists.

namespace Quorvell::Net {

/// What LocationService asks the overlay to show (VenmarkUIManager implements it).
class LocationWindows {
 public:
  virtual ~LocationWindows() = default;
  /// Asks the player for the location permission; its allow button calls RequestPermission.
  virtual void ShowLocationPermissionWindow() = 0;
  /// Says that location services are switched off.
  virtual void ShowLocationServicesOffWindow() = 0;
};

}  // namespace Quorvell::Net
