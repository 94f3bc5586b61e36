// The geocoding call refuses positions that are not places.
#include "tests/server/ServerTestSupport.h"

namespace bt::testing {
namespace {

class GeocodeInputTest : public BackendTest {};

TEST_P(GeocodeInputTest, PositionsThatAreNoPlaceAreRefusedAsInvalidRequests) {
  // Number parsers such as strtod accept "nan" and "inf", and each comparison with a nan is false,
  // so a check like `lat > 90` alone would let it through. The last two are one past the limits of
  // 90 and 180.
  for (const char* latlng : {"nan,0", "30.27,nan", "-nan,-97.74", "inf,0", "0,-inf", "infinity,1", "91,0", "0,181"}) {
    const Reply reply = Get(std::string("/maps/api/geocode/json?latlng=") + latlng + "&key=" + kTestApiKey);
    EXPECT_EQ(reply.body["status"], "INVALID_REQUEST") << latlng << ": " << reply.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, GeocodeInputTest, kEngines, EngineName);

}  // namespace
}  // namespace bt::testing
