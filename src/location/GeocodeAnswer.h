#pragma once
// The reverse-geocoding service's answer (Google Maps format), read into plain records by
// member name; members not listed are ignored.
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace Quorvell::Net {

struct GeocodeLocation {
  std::string lat;
  std::string lng;
};
struct GeocodeGeometry {
  std::string location_type;
  GeocodeLocation location;
};
struct address_component {
  std::string long_name;
  std::string short_name;
  std::vector<std::string> types;
};
struct GeocodeResult {
  std::string formatted_address;
  GeocodeGeometry geometry;
  std::vector<std::string> types;
  std::vector<address_component> address_components;
};
struct GoogleGeoCodeResponse {
  std::string status;
  std::vector<GeocodeResult> results;
};

/// Reads an answer text; members of the wrong kind read as empty; the error for text that is not
/// a JSON object.
[[nodiscard]] engine::Result<GoogleGeoCodeResponse> ReadGeocodeAnswer(const std::string& text);
/// The postal code of the first result: the long name of the last component typed
/// "postal_code"; "" when it has none or there is no result. The ads and the pages take a US ZIP
/// of five digits: any other code is refused, and the error says why.
[[nodiscard]] engine::Result<std::string> PostalCodeOf(const GoogleGeoCodeResponse& answer);

}  // namespace Quorvell::Net
