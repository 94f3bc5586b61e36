// The backend as the game embeds it, through its public header only.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

#include "engine/http/HttpClient.h"
#include "engine/http/HttpSettings.h"
#include "server/EmbeddedServer.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {
namespace {

// Starts the backend inside the test process and checks that the API key and the geocoding key
// stay apart, both when the server is built and when it answers. The database, certificate and key
// files share one random folder per test. The client must be pinned to the server's certificate
// before the first request, and the fixture undoes that at the end.
constexpr const char* kApiKey = "EmbeddedApiKey0123456789abcdefghijABCDEF";
constexpr const char* kGeocodeKey = "EmbeddedGeoKey0123456789abcdefghijABCDEF";

class EmbeddedServerTest : public ::testing::Test {
 protected:
  // The pin is a process-wide setting and would otherwise carry over to later tests. The server is
  // local to the test body, so it is gone before its folder is removed.
  ~EmbeddedServerTest() override {
    engine::HttpConfig().pinnedCertificateFile.clear();
    std::filesystem::remove_all(folder);
  }
  [[nodiscard]] bt::server::EmbeddedServerOptions Options(const std::string& geocodeKey) const {
    return {folder / "accounts.db", folder / "cert.pem", folder / "key.pem", kApiKey, geocodeKey};
  }
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bt-embedded-" + std::to_string(std::random_device{}()));
};

TEST_F(EmbeddedServerTest, RefusesToShareTheApiKeyWithGeocoding) {
  // An empty geocoding key and one equal to the API key are both refused by the constructor.
  for (const char* geocodeKey : {"", kApiKey}) {
    EXPECT_THROW(bt::server::EmbeddedServer{Options(geocodeKey)}, std::invalid_argument) << '"' << geocodeKey << '"';
  }
}

TEST_F(EmbeddedServerTest, GeocodingTakesItsOwnKeyAndNotTheApiKey) {
  bt::server::EmbeddedServer server(Options(kGeocodeKey));
  engine::HttpConfig().pinnedCertificateFile = server.certificateFile().string();
  auto statusWithKey = [&](const std::string& key) {
    auto request = engine::HttpClient::Instance().Get(server.address() + "/maps/api/geocode/json?latlng=30.27,-97.74&key=" + key);
    AwaitTransfer(request);
    return nlohmann::json::parse(request->text(), nullptr, false).value("status", "not JSON: " + request->text());
  };
  EXPECT_EQ(statusWithKey(kGeocodeKey), "OK");
  EXPECT_EQ(statusWithKey(kApiKey), "REQUEST_DENIED");
}

}  // namespace
}  // namespace bt::testing
