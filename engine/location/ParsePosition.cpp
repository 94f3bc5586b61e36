// Reading a position given as text (--location, the "location" setting).
#include <cmath>

#include "engine/core/DecimalText.h"
#include "engine/location/Location.h"

namespace engine {
namespace {

/// One coordinate in the C locale's form, whatever the process's locale is.
std::optional<float> ReadDegrees(std::string_view text, float limit) {
  const std::optional<float> value = ReadDecimal<float>(text);
  if (!value || !std::isfinite(*value) || std::fabs(*value) > limit) return std::nullopt;
  return value;
}

}  // namespace

Result<GeoPosition> Location::ParsePosition(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
    return Failure("expected LAT,LNG in degrees such as 30.27,-97.74, found '" + std::string(text) + "'");
  const std::optional<float> latitude = ReadDegrees(text.substr(0, comma), 90);
  const std::optional<float> longitude = ReadDegrees(text.substr(comma + 1), 180);
  if (!latitude || !longitude)
    return Failure("'" + std::string(text) + "': latitude must be a number from -90 to 90 and longitude from -180 to 180");
  return GeoPosition{*latitude, *longitude};
}

}  // namespace engine
