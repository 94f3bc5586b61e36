// The browser build's deployment: the keys the serving backend hands the page, and the page's own
// origin for every address it leaves out.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/net/PageDeployment.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {
namespace {

using Quorvell::Net::PageDeployment;

TEST(PageDeployment, EveryAddressLeftOutIsThePagesOrigin) {
  // Only the two keys are given, so the five addresses below must all come from the origin, port
  // included.
  const std::string keys = nlohmann::json{{"apiKey", kTestApiKey}, {"geocodeKey", "geo-key"}}.dump();
  const auto settings = PageDeployment(keys, "https://play.example.com:8443");
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->backendAddress, "https://play.example.com:8443");
  EXPECT_EQ(settings->profileSite, "https://play.example.com:8443");
  EXPECT_EQ(settings->geocodeAddress, "https://play.example.com:8443");
  EXPECT_EQ(settings->homePage, "https://play.example.com:8443");
  // The one address that is not the bare origin: a path is added to it.
  EXPECT_EQ(settings->gamesPage, "https://play.example.com:8443/games");
  EXPECT_EQ(settings->apiKey, kTestApiKey);
  EXPECT_EQ(settings->geocodeKey, "geo-key");

  const std::string elsewhere = nlohmann::json{{"apiKey", kTestApiKey}, {"geocodeKey", "geo-key"},
                                               {"backendAddress", "https://accounts.example.com"}}.dump();
  // Naming one address does not affect the others: the profile site still falls back to the
  // origin.
  const auto named = PageDeployment(elsewhere, "https://play.example.com");
  ASSERT_TRUE(named) << named.error();
  EXPECT_EQ(named->backendAddress, "https://accounts.example.com");
  EXPECT_EQ(named->profileSite, "https://play.example.com");
}

TEST(PageDeployment, ABadOriginOrFileIsNamed) {
  const std::string keys = nlohmann::json{{"apiKey", kTestApiKey}, {"geocodeKey", "geo-key"}}.dump();
  // `error` is only a part of the expected message, enough to show which input was refused and
  // why.
  struct Case {
    std::string text;
    std::string origin;
    std::string error;
  };
  // An origin with plain http or a file address is refused even though the keys are good. The next
  // cases keep a good origin and break the text. An unknown member on its own is reported as the
  // missing "apiKey", so the last case cuts the closing brace off the good keys and appends the
  // unknown member, leaving that as the only fault.
  const Case cases[] = {
      {keys, "http://play.example.com", "the page's origin \"http://play.example.com\": "},
      {keys, "file:///game", "the page's origin \"file:///game\": "},
      {"[1]", "https://play.example.com", "deployment.json: not a JSON object"},
      {"{\"apiKey\": \"short\"}", "https://play.example.com", "apiKey"},
      {"{\"unknown\": 1}", "https://play.example.com", "\"apiKey\" is missing"},
      {keys.substr(0, keys.size() - 1) + ", \"unknown\": 1}", "https://play.example.com", "\"unknown\" is not a known setting"},
  };
  for (const Case& c : cases) {
    const auto settings = PageDeployment(c.text, c.origin);
    // The message is read only after a refusal is certain, as a success has no error to read.
    ASSERT_FALSE(settings) << c.text << " at " << c.origin;
    EXPECT_NE(settings.error().find(c.error), std::string::npos) << settings.error();
  }
}

}  // namespace
}  // namespace bt::testing
