// A fixed position from "--location LAT,LNG" or the "location" setting, for players without a
// location service, and for tests. Without either, the device's service (GeoClue 2) is used.
#include "src/location/LocationOption.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/location/Location.h"
#include "engine/services/Services.h"

namespace Quorvell::Net {

void UseFixedLocation(const std::string& given) {
  std::string text = given;
  const char* origin = "--location";
  if (text.empty()) {
    text = engine::Settings().GetString("location");
    origin = "the \"location\" setting";
  }
  if (text.empty()) return;
  if (const auto position = engine::Location::ParsePosition(text)) {
    engine::Location::SetProvider(std::make_unique<engine::FixedLocation>(*position));
    engine::Log::Info("Location fixed at " + text + " by " + origin);
  } else {
    engine::Log::Error(std::string(origin) + ": " + position.error() + "; the device's location service is used");
  }
}

}  // namespace Quorvell::Net
