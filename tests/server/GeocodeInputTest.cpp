// The geocoding call refuses positions that are not places.
#include "tests/server/ServerTestSupport.h"

namespace bt::testing {
namespace {

class GeocodeInputTest : public BackendTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GeocodeInputTest, IsRefusedAsAnInvalidRequest) {
  const Reply reply = Get(std::string("/maps/api/geocode/json?latlng=") + GetParam() + "&key=" + kTestApiKey);
  EXPECT_EQ(reply.body["status"], "INVALID_REQUEST") << reply.text;
}

INSTANTIATE_TEST_SUITE_P(NotAPlace, GeocodeInputTest,
                         ::testing::Values("nan,0", "30.27,nan", "-nan,-97.74", "inf,0", "0,-inf", "infinity,1", "91,0", "0,181"));

}  // namespace
}  // namespace bt::testing
