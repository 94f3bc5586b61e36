// Deployment settings from the --config file, and the backend the game runs itself.
#include "engine/http/HttpSettings.h"
#include "src/account/GameIdentifiers.h"
#include "src/net/DeploymentSettings.h"
#include "src/net/EmbeddedBackend.h"
#include "tests/net/NetFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::DeploymentSettings;

// Checks how deployment settings are parsed from JSON text, refused with a reason that names the
// setting, and applied to process-wide state, and how the game falls back to a backend of its own.
// Most tests take the valid object from Complete(), change a few members and hand the dumped text
// to Parse. Apply then copies the result into statics of AWSWrapper, WebComms and GameIdentifiers
// and into the engine's HttpConfig. Those outlive a test, so the tests that call Apply or start a
// backend put HttpConfig back to its defaults when they end.
nlohmann::json Complete() {
  return {{"backendAddress", "https://accounts.example.com"},
          {"apiKey", kTestApiKey},
          {"profileSite", "https://profile.example.com"},
          {"gamesPage", "https://example.com/games"},
          {"homePage", "https://example.com"},
          {"geocodeAddress", "https://maps.example.com"},
          {"geocodeKey", "geo-key"}};
}

TEST(DeploymentSettings, ACompleteFileIsAppliedEverywhere) {
  nlohmann::json text = Complete();
  text["maxBodyBytes"] = 2048;
  text["requestTimeOut"] = 12.5;
  text["gameId"] = "bridgetrades-eu";
  const auto settings = DeploymentSettings::Parse(text.dump(), "game.json");
  // An ASSERT, because the lines below dereference the result, which holds no settings when
  // parsing failed.
  ASSERT_TRUE(settings) << settings.error();
  settings->Apply();
  EXPECT_EQ(Quorvell::Net::AWSWrapper::rootUrl, "https://accounts.example.com");
  EXPECT_EQ(Quorvell::Net::AWSWrapper::apiKey, kTestApiKey);
  // The single apiKey member feeds two statics, one in AWSWrapper and one in WebComms; a change
  // that updates one of them alone fails here.
  EXPECT_EQ(Quorvell::Net::WebComms::_key, kTestApiKey);
  EXPECT_FLOAT_EQ(Quorvell::Net::AWSWrapper::timeOut, 12.5f);
  EXPECT_EQ(engine::HttpConfig().maxBodyBytes, 2048u);
  EXPECT_EQ(DeploymentSettings::Current()->geocodeKey, "geo-key");
  // The game id is stored in two forms: WebComms gets it behind the prefix "quorvellgames.",
  // GameIdentifiers gets it bare.
  EXPECT_EQ(Quorvell::Net::WebComms::_game, "quorvellgames.bridgetrades-eu");
  EXPECT_EQ(Quorvell::Venmark::GameIdentifiers::gameID, "bridgetrades-eu");
  // Default settings carry no gameId, so applying them has to bring back the built-in id instead
  // of leaving "bridgetrades-eu" in force for whatever runs next.
  DeploymentSettings{}.Apply();
  EXPECT_EQ(Quorvell::Net::WebComms::_game, "quorvellgames.bridgetrades") << "the game's own id by default";
  engine::HttpConfig() = {};
  // Set by hand so that later tests in this process start from 30 seconds, not from the 12.5
  // applied above.
  Quorvell::Net::AWSWrapper::timeOut = 30;
}

TEST(DeploymentSettings, AMissingOrMalformedSettingIsNamed) {
  struct Case {
    const char* member;
    nlohmann::json value;  // null removes the member
    // Matched as a substring, so a case may give just the start of the full message.
    const char* reason;
  };
  // Each case changes one member of an otherwise valid object, so the refusal must come from that
  // member. Several values sit at an edge: 1023 is one below the lower limit, and 65 letters is
  // one above the upper. 10000000000000000000 fits an unsigned 64-bit integer but not a signed
  // one, where it would turn negative. 1e300 overflows a float and 1e-50 rounds to zero in one, so
  // the range has to hold for the number as written. "requestTimeout" differs from the known
  // "requestTimeOut" by one capital.
  const Case cases[] = {
      {"apiKey", nullptr, "\"apiKey\" is missing"},
      {"apiKey", "short", "\"apiKey\" must be 40 letters and digits"},
      {"apiKey", 5, "\"apiKey\" must be a non-empty string"},
      {"profileSite", nullptr, "\"profileSite\" is missing"},
      {"gamesPage", "http://example.com/games", "\"gamesPage\" plain http refused"},
      {"homePage", "https://example.com/", "\"homePage\" must not end with '/'"},
      {"backendAddress", "ftp://x", "\"backendAddress\" unsupported URL scheme"},
      {"geocodeKey", "", "\"geocodeKey\" must be a non-empty string"},
      {"caFile", "/no/such/ca.pem", "\"caFile\" names no readable file"},
      {"maxBodyBytes", -1, "\"maxBodyBytes\" must be a whole number from 1024 to 1073741824"},
      {"maxBodyBytes", 0.5, "\"maxBodyBytes\" must be a whole number"},
      {"maxBodyBytes", 1e300, "\"maxBodyBytes\" must be a whole number"},
      {"maxBodyBytes", 10000000000000000000u, "\"maxBodyBytes\" must be a whole number"},
      {"maxBodyBytes", 1023, "\"maxBodyBytes\" must be a whole number"},
      {"maxBodyBytes", "4096", "\"maxBodyBytes\" must be a whole number"},
      {"requestTimeOut", 1e300, "\"requestTimeOut\" must be a number of seconds from 0.5 to 600"},
      {"requestTimeOut", 1e-50, "\"requestTimeOut\" must be a number of seconds from 0.5 to 600"},
      {"requestTimeOut", -3, "\"requestTimeOut\" must be a number of seconds"},
      {"requestTimeOut", "30", "\"requestTimeOut\" must be a number of seconds"},
      {"requestTimeout", 30, "\"requestTimeout\" is not a known setting"},
      {"gameId", "", "\"gameId\" must be a non-empty string"},
      {"gameId", "bridge&trades", "\"gameId\" must be 1 to 64 letters, digits, '-' or '_'"},
      {"gameId", std::string(65, 'a'), "\"gameId\" must be 1 to 64"},
  };
  for (const Case& c : cases) {
    nlohmann::json text = Complete();
    // Assigning the null would leave the member present with a null value; erasing it is what
    // tests a missing setting.
    if (c.value.is_null()) text.erase(c.member);
    else text[c.member] = c.value;
    const auto settings = DeploymentSettings::Parse(text.dump(), "game.json");
    EXPECT_FALSE(settings) << c.member;
    // The second argument of Parse is the name that opens each message, so the reader learns which
    // file to correct.
    EXPECT_NE(settings.error().find(std::string("game.json: setting ") + c.reason), std::string::npos) << settings.error();
  }
  // The first text is cut short. The second is well formed, but 1e400 is beyond a double and sits
  // in an array, where no setting can be named, so it gets the general reason too.
  for (const char* text : {"{\"apiKey\": ", "[1e400]"}) {
    const auto settings = DeploymentSettings::Parse(text, "game.json");
    EXPECT_FALSE(settings) << text;
    EXPECT_NE(settings.error().find("game.json: not a JSON object"), std::string::npos) << settings.error();
  }
  // Load reports a file it can't open through the same kind of result, with the path in the
  // message, instead of throwing.
  const auto missing = DeploymentSettings::Load("/no/such/game.json");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error().find("/no/such/game.json"), std::string::npos);
}

TEST(DeploymentSettings, ANumberTooLargeToReadNamesItsSetting) {
  // The largest double is about 1.8e308, so these numbers stop the parse before there is an object
  // to check. The message must still name the top-level member: the third case reports "apiKey",
  // not "inner", and the second skips the valid homePage in front of the bad number.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"maxBodyBytes": 1e400})", "game.json: setting \"maxBodyBytes\" holds a number too large to read"},
      {R"({"homePage": "https://example.com", "requestTimeOut": -1e999})",
       "game.json: setting \"requestTimeOut\" holds a number too large to read"},
      {R"({"apiKey": {"inner": [1, 2e400]}})", "game.json: setting \"apiKey\" holds a number too large to read"},
  };
  for (const auto& [text, expected] : cases) {
    const auto settings = DeploymentSettings::Parse(text, "game.json");
    EXPECT_FALSE(settings) << text;
    EXPECT_EQ(settings.error(), expected) << text;
  }
}

TEST(DeploymentSettings, TheConfigArgumentIsFound) {
  const char* spaced[] = {"game", "--windowed", "--config", "a.json"};
  EXPECT_EQ(DeploymentSettings::ConfigArgument(4, spaced), std::filesystem::path("a.json"));
  const char* joined[] = {"game", "--config=b.json"};
  EXPECT_EQ(DeploymentSettings::ConfigArgument(2, joined), std::filesystem::path("b.json"));
  // The flag comes last with no value after it. Unlike the argv of main, these arrays have no
  // closing null pointer, so the count is the one thing that stops a read past the end.
  const char* none[] = {"game", "--config"};
  EXPECT_FALSE(DeploymentSettings::ConfigArgument(2, none));
}

class EmbeddedBackendTest : public NetTest {};

TEST_F(EmbeddedBackendTest, WithoutABackendAddressTheGameServesItselfOverAPinnedCertificate) {
  nlohmann::json text = Complete();
  // With backendAddress present, a missing apiKey is refused, as the table above shows. Here the
  // address and key go together, along with the geocoder's pair, and the text must parse.
  text.erase("backendAddress");
  text.erase("apiKey");
  text.erase("geocodeAddress");
  text.erase("geocodeKey");
  auto settings = DeploymentSettings::Parse(text.dump(), "game.json");
  ASSERT_TRUE(settings) << settings.error();
  engine::HttpConfig() = {};
  // The constructor fills the address, certificate path and keys into the settings it is given,
  // which is why they aren't const here. Apply has to come afterwards, or the client would be set
  // up without them.
  Quorvell::Net::EmbeddedBackend embedded(*settings);
  ASSERT_TRUE(embedded.running());
  settings->Apply();
  EXPECT_TRUE(settings->backendAddress.starts_with("https://127.0.0.1:"));
  EXPECT_EQ(settings->pinnedCertificate, (services.folder() / "backend" / "backend-cert.pem").string());
  // The generated keys have the 40 characters that Parse demands of an apiKey, and the backend and
  // the geocoder get different ones.
  EXPECT_EQ(settings->apiKey.size(), 40u);
  EXPECT_EQ(settings->geocodeKey.size(), 40u);
  EXPECT_NE(settings->geocodeKey, settings->apiKey);

  SecretsSeen().insert("embedded-pw");
  embedded.server()->AddPlayer("eve@example.com", "embedded-pw", "Eve", "Stone", "10007");
  Quorvell::Net::WebComms::BasicLogin("eve@example.com", "embedded-pw");
  // The answer arrives while RunUntilIdle runs, so loginCode means nothing before it returns.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Quorvell::Net::WebComms::loginCode, 10500);
  engine::HttpConfig() = {};
}

// The backend starts on its own thread: a sign-in sent at once, before its certificate exists on a
// new data folder, waits for it and is answered by the backend rather than refused.
TEST_F(EmbeddedBackendTest, ASignInSentWhileTheBackendStartsIsAnsweredByIt) {
  // StartUnlessConfigured looks at the settings in force, so an address left by an earlier test
  // would keep the backend from starting.
  DeploymentSettings{}.Apply();
  engine::HttpConfig() = {};
  const auto embedded = Quorvell::Net::EmbeddedBackend::StartUnlessConfigured();
  ASSERT_NE(embedded, nullptr);
  SecretsSeen().insert("early-pw");
  Quorvell::Net::WebComms::BasicLogin("nobody@example.com", "early-pw");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Quorvell::Net::WebComms::loginCode, 10503) << "the backend's answer for an unknown address";
  engine::HttpConfig() = {};
}

// The game starts its own backend only when the settings in force name none, and then serves with it.
TEST_F(EmbeddedBackendTest, TheGameStartsItsOwnBackendOnlyWhenNoneIsConfigured) {
  const auto configured = DeploymentSettings::Parse(Complete().dump(), "game.json");
  ASSERT_TRUE(configured) << configured.error();
  configured->Apply();
  // Null means nothing was started. The two checks below make sure it had no side effects either:
  // the settings are unchanged and no backend folder was created.
  EXPECT_EQ(Quorvell::Net::EmbeddedBackend::StartUnlessConfigured(), nullptr);
  EXPECT_EQ(DeploymentSettings::Current()->backendAddress, "https://accounts.example.com");
  EXPECT_FALSE(std::filesystem::exists(services.folder() / "backend"));

  DeploymentSettings{}.Apply();
  const auto embedded = Quorvell::Net::EmbeddedBackend::StartUnlessConfigured();
  ASSERT_NE(embedded, nullptr);
  ASSERT_TRUE(embedded->running());
  // Nobody calls Apply here: StartUnlessConfigured has to put the new address and certificate in
  // force itself. The settings, the wrapper's root URL and the client's pin must all agree with
  // the running server.
  EXPECT_EQ(DeploymentSettings::Current()->backendAddress, embedded->server()->address());
  EXPECT_EQ(Quorvell::Net::AWSWrapper::rootUrl, embedded->server()->address());
  EXPECT_EQ(engine::HttpConfig().pinnedCertificateFile, embedded->server()->certificateFile().string());
  engine::HttpConfig() = {};
}

}  // namespace
}  // namespace bt::testing
