#pragma once
// Positions from GeoClue 2 on the system D-Bus. Calls are short synchronous D-Bus calls made
// from the frame that asks; the fix arrives when GeoClue sets the client's Location.
#include <string>

#include "engine/location/Location.h"

typedef struct _GDBusConnection GDBusConnection;

namespace engine {

/// A GeoClue 2 client.
class GeoClueLocation final : public LocationProvider {
 public:
  GeoClueLocation();
  ~GeoClueLocation() override;

  /// Whether GeoClue 2 owns its name on the system bus.
  [[nodiscard]] static bool ServiceRuns();

  [[nodiscard]] bool isEnabledByUser() const override;
  void Start() override;
  [[nodiscard]] LocationStatus status() override;
  [[nodiscard]] GeoPosition lastPosition() const override { return position_; }
  void Stop() override;

 private:
  void Fail(const std::string& why);

  GDBusConnection* bus_ = nullptr;
  std::string client_;  // object path of our client
  LocationStatus status_ = LocationStatus::Stopped;
  GeoPosition position_;
};

}  // namespace engine
