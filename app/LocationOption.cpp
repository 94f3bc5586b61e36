// "--location LAT,LNG": a fixed position for players without a location service, and for tests.
// The option is checked while the command line is parsed; the position is fixed once the world is
// made, or from the "location" setting when the option is not given.
#include "app/LocationOption.h"

#include <string>

#include "engine/location/Location.h"
#include "src/location/LocationOption.h"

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

}  // namespace

namespace app {

AppMode LocationOption() {
  AppMode option{"location", AddOptions, nullptr, nullptr};
  option.setup = ChooseProvider;
  return option;
}

}  // namespace app
