// libFuzzer target for the location readers: geocoding answers and "LAT,LNG" positions.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/location/Location.h"
#include "src/location/GeocodeAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto answer = Quorvell::Net::ReadGeocodeAnswer(text);
  if (!answer && answer.error().empty()) std::abort();  // an answer that does not read says why
  const std::string zip = Quorvell::Net::PostalCodeOf(answer.ValueOr({})).ValueOr("");
  if (!zip.empty() && (zip.size() != 5 || zip.find_first_not_of("0123456789") != std::string::npos)) std::abort();
  if (const auto position = engine::Location::ParsePosition(text)) {
    if (!std::isfinite(position->latitude) || std::fabs(position->latitude) > 90 || std::fabs(position->longitude) > 180)
      std::abort();
  }
  return 0;
}
