// "--location LAT,LNG" and the "location" setting: a fixed position for players without a
// location service, and for tests. Without either, the device's service (GeoClue 2) is used.
#include <string>

#include "app/AppModes.h"
#include "engine/core/Log.h"
#include "engine/location/Location.h"
#include "engine/services/Services.h"
#include "src/location/LocationOption.h"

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

namespace {

std::string given;

void AddOptions(CLI::App& cli) {
  cli.add_option("--location", given, "A fixed position in degrees instead of the device's location service")
      ->type_name("LAT,LNG")
      ->check(CLI::Validator(
          [](std::string& text) { return engine::Location::ParsePosition(text).error(); },
          "LAT,LNG"));
}

void ChooseProvider(app::Application&) { Quorvell::Net::UseFixedLocation(given); }

const bool registered = app::RegisterAppMode({"location", AddOptions, [] { return false; }, nullptr});
const bool hooked = app::AddSetupHook(ChooseProvider);

}  // namespace
