// The device position in the browser build: navigator.geolocation, asked through the browser's
// own permission prompt the first time a fix is wanted. The browser answers between frames; the
// provider reads what it left in the page's state when the game polls.
#include <emscripten.h>

#include "engine/location/DeviceLocation.h"

namespace engine {
namespace {

// The page keeps one record: the permission as the browser last reported it, the state of the
// latest fix (0 stopped, 1 asking, 2 fixed, 3 failed, as LocationStatus) and the position. Each
// start numbers its fix, so that an answer to a stopped one is dropped.
EM_JS(void, BrowserLocationWatchPermission, (), {
  Module.btLocation = {denied : false, status : 0, fix : 0, latitude : 0, longitude : 0};
  if (!navigator.permissions) return;
  navigator.permissions.query({name : 'geolocation'}).then(function(permission) {
    var note = function() { Module.btLocation.denied = permission.state === 'denied'; };
    note();
    permission.onchange = note;
  }, function() {});
});

EM_JS(void, BrowserLocationStart, (), {
  var state = Module.btLocation;
  var fix = ++state.fix;
  if (!navigator.geolocation) {
    state.status = 3;
    return;
  }
  state.status = 1;
  navigator.geolocation.getCurrentPosition(
      function(position) {
        if (fix !== state.fix) return;
        state.latitude = position.coords.latitude;
        state.longitude = position.coords.longitude;
        state.status = 2;
      },
      function(error) {
        if (fix !== state.fix) return;
        if (error.code === error.PERMISSION_DENIED) state.denied = true;
        state.status = 3;
      },
      {enableHighAccuracy : false, maximumAge : 600000, timeout : 20000});
});

EM_JS(void, BrowserLocationStop, (), {
  ++Module.btLocation.fix;
  Module.btLocation.status = 0;
});

EM_JS(int, BrowserLocationStatus, (), { return Module.btLocation.status; });
EM_JS(int, BrowserLocationDenied, (), { return !navigator.geolocation || Module.btLocation.denied ? 1 : 0; });
EM_JS(double, BrowserLocationLatitude, (), { return Module.btLocation.latitude; });
EM_JS(double, BrowserLocationLongitude, (), { return Module.btLocation.longitude; });

class BrowserLocation final : public LocationProvider {
 public:
  BrowserLocation() { BrowserLocationWatchPermission(); }
  /// Until the user refuses the prompt (or has refused it for this site), location counts as on:
  /// the prompt itself is how the browser asks.
  [[nodiscard]] bool isEnabledByUser() const override { return BrowserLocationDenied() == 0; }
  void Start() override { BrowserLocationStart(); }
  [[nodiscard]] LocationStatus status() override { return static_cast<LocationStatus>(BrowserLocationStatus()); }
  [[nodiscard]] GeoPosition lastPosition() const override {
    if (BrowserLocationStatus() != static_cast<int>(LocationStatus::Running)) return {};
    return {static_cast<float>(BrowserLocationLatitude()), static_cast<float>(BrowserLocationLongitude())};
  }
  void Stop() override { BrowserLocationStop(); }
};

}  // namespace

std::unique_ptr<LocationProvider> DeviceLocationProvider() { return std::make_unique<BrowserLocation>(); }

}  // namespace engine
