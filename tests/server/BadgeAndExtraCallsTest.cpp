// Badge events, certificate e-mails, ads, pictures and geocoding against the real backend.
#include "engine/http/Picture.h"
#include "tests/server/ServerTestSupport.h"

namespace bt::testing {
namespace {

using nlohmann::json;

// Sends requests to a running backend and checks the numeric codes and data it answers for badges,
// ads, pictures, certificate mails and geocoding. Prepare stores one player and keeps the access
// token of its log-in, and SendEvents puts that token into its batches. Events are taken only for
// a registered game, so tests that expect them to be accepted post registergame first. Some tests
// also reach into the server's store, to plant an ad or to read the queued mail. The whole set
// runs once for each database engine.
json BadgeEvents(bool bronze, bool silver, bool gold) {
  // The tag is the prefix of both names: "bronzeBadge" with true gives {"event":
  // "bronzeBadgeChange", "data": {"bronzeBadgeCompleted": true}}.
  auto entry = [](const std::string& tag, bool done) {
    return json{{"event", tag + "Change"}, {"data", {{tag + "Completed", done}}}};
  };
  // A batch holds all three events, with false for a tier not reached. The awards are expected
  // back in this order, bronze before gold.
  return json::array({entry("bronzeBadge", bronze), entry("silverBadge", silver), entry("goldBadge", gold)});
}

class BadgeAndExtraCallsTest : public BackendTest {
 protected:
  // The log-in needs a stored player, so AddPlayer comes first and both calls must use the same
  // e-mail and password.
  void Prepare() override {
    player = backend.AddPlayer("ann@example.com", "secret");
    access = LogIn("ann@example.com", "secret")["accessToken"];
  }
  // Passes `events` on as it is, malformed or not, and leaves the reply unchecked, so that tests
  // of refused batches can use it too.
  Reply SendEvents(const json& events) {
    return Post("/venners/event", {{"accessToken", access}, {"game", kGame}, {"events", events}});
  }
  // Registration and events must name the same game, or the events are refused with 10805.
  static constexpr const char* kGame = "quorvellgames.REPLACE";
  // Kept for its vnid, which the certificate request carries.
  bt::server::Player player;
  std::string access;
};

// The token and the batch are both good here; only the registration is left out, so 10805 can come
// from nothing else.
TEST_P(BadgeAndExtraCallsTest, EventsNeedARegisteredGame) {
  EXPECT_EQ(SendEvents(BadgeEvents(true, false, false)).code(), 10805);
}

TEST_P(BadgeAndExtraCallsTest, EachTierIsAwardedOnceWhenItsFlagArrivesTrue) {
  ASSERT_EQ(Post("/venners/registergame", {{"accessToken", access}, {"game", kGame}}).code(), 10700);
  // Flags that arrive false are a valid batch: it is accepted with 10800 and awards nothing.
  const Reply none = SendEvents(BadgeEvents(false, false, false));
  ASSERT_EQ(none.code(), 10800);
  EXPECT_TRUE(none.data().empty());

  // Silver stays false while gold is true, which shows that a tier does not wait for the one below
  // it.
  const Reply first = SendEvents(BadgeEvents(true, false, true));
  ASSERT_EQ(first.code(), 10800) << first.text;
  // The indexing below needs two entries, so a wrong count has to end the test here.
  ASSERT_EQ(first.data().size(), 2u);
  const json& bronze = first.data()[0]["badge"];
  EXPECT_EQ(bronze["title"], "Bronze Builder");
  EXPECT_EQ(bronze["title_sp"], "Constructor de bronce");
  EXPECT_FALSE(bronze["description"].get<std::string>().empty());
  EXPECT_FALSE(bronze["description_sp"].get<std::string>().empty());
  EXPECT_EQ(bronze["image"], backend.address() + "/pictures/badges/bronze.png");
  EXPECT_EQ(first.data()[1]["badge"]["title"], "Gold Builder");

  // Bronze and gold are held already, so of the three true flags only silver is new and one award
  // comes back.
  const Reply again = SendEvents(BadgeEvents(true, true, true));
  ASSERT_EQ(again.data().size(), 1u);
  EXPECT_EQ(again.data()[0]["badge"]["title"], "Silver Builder");
  EXPECT_TRUE(SendEvents(BadgeEvents(true, true, true)).data().empty());
}

TEST_P(BadgeAndExtraCallsTest, MalformedEventsChangeNothing) {
  // Without the registration an unregistered game could be the reason for a refusal, and the codes
  // below would not be put to the test.
  ASSERT_EQ(Post("/venners/registergame", {{"accessToken", access}, {"game", kGame}}).code(), 10700);
  struct Case {
    json events;
    int code;
  };
  // From the top: no array at all, an array without entries, an entry that is a number, a flag
  // sent as the string "true" instead of a boolean, and badge events that lack their flag or their
  // data.
  const Case cases[] = {
      {json::object(), 10802},
      {json::array(), 10806},
      {json::array({1}), 10807},
      {json::array({{{"event", "bronzeBadgeChange"}, {"data", {{"bronzeBadgeCompleted", "true"}}}}}), 10807},
      {json::array({{{"event", "goldBadgeChange"}, {"data", json::object()}}, {{"event", "bronzeBadgeChange"}}}), 10807},
  };
  for (const Case& c : cases) EXPECT_EQ(SendEvents(c.events).code(), c.code) << c.events.dump();
  // The batch itself would earn all three badges, so 10804 is due to the token alone. The next
  // request has a good token but no events field, which gives 10801.
  EXPECT_EQ(Post("/venners/event", {{"accessToken", "bad"}, {"game", kGame}, {"events", BadgeEvents(true, true, true)}}).code(), 10804);
  EXPECT_EQ(Post("/venners/event", {{"accessToken", access}, {"game", kGame}}).code(), 10801);
  // None of the refused batches awarded anything.
  EXPECT_EQ(SendEvents(BadgeEvents(true, true, true)).data().size(), 3u);
}

TEST_P(BadgeAndExtraCallsTest, DataEventsAreAcceptedWithoutAwards) {
  ASSERT_EQ(Post("/venners/registergame", {{"accessToken", access}, {"game", kGame}}).code(), 10700);
  // The event name belongs to no badge tier, so the batch is accepted and the list of awards stays
  // empty.
  const Reply reply = SendEvents(json::array({{{"event", "appOpened"}, {"data", {{"opened", true}}}}}));
  EXPECT_EQ(reply.code(), 10800);
  EXPECT_TRUE(reply.data().empty());
}

TEST_P(BadgeAndExtraCallsTest, ServedPicturesDecodeAtTheSizeTheirSlotsDraw) {
  // This has to come before the requests: LaterAd is served a picture only because the store knows
  // it, while the unknown NoSuchAd below gets 404.
  backend.server().store().PutAd({"LaterAd", "Added from the command line.", "/sponsors/later"});
  // Each picture is as large as its slot shows it on a 1080p screen (1.5 times the scene's units),
  // so none is scaled up: the badge pop-up's 230 x 230, the trays' 290 x 180, the full-screen
  // ad's 820 x 400 and the zoomed ad's 760 x 400. An ad added later gets a stand-in pattern.
  const struct {
    const char* path;
    // Pixels after the factor of 1.5: 230 gives 345, 290 x 180 gives 435 x 270, and 820 x 400
    // gives 1230 x 600.
    int width, height;
  } pictures[] = {
      {"/pictures/badges/bronze.png", 345, 345},
      {"/pictures/badges/silver.png", 345, 345},
      {"/pictures/badges/gold.png", 345, 345},
      {"/pictures/ads/MainMenuAd1/main.png", 435, 270},
      {"/pictures/ads/MainMenuAd1/zoom.png", 1140, 600},
      {"/pictures/ads/MainMenuAd2/main.png", 435, 270},
      {"/pictures/ads/FullScreenAd1/main.png", 1230, 600},
      {"/pictures/ads/FullScreenAd1/zoom.png", 1140, 600},
      {"/pictures/ads/LaterAd/main.png", 435, 270},
  };
  for (const auto& picture : pictures) {
    const Reply reply = Get(picture.path);
    ASSERT_EQ(reply.status, 200) << picture.path;
    // The size is taken from the decoded picture, which also shows that the engine's own decoder
    // can read what the backend serves.
    const engine::Result<std::shared_ptr<engine::Texture>> decoded = engine::DecodePicture(reply.text);
    ASSERT_TRUE(decoded.ok()) << picture.path << ": " << decoded.error();
    EXPECT_EQ((*decoded)->width(), picture.width) << picture.path;
    EXPECT_EQ((*decoded)->height(), picture.height) << picture.path;
  }
  EXPECT_EQ(Get("/pictures/badges/platinum.png").status, 404);
  EXPECT_EQ(Get("/pictures/ads/NoSuchAd/main.png").status, 404);
}

TEST_P(BadgeAndExtraCallsTest, AdsCarryTextSponsorLinkAndTwoServedPictures) {
  const Reply reply = Post("/venners/getad", {{"game", kGame}, {"adid", "MainMenuAd2"}, {"zip", "78701"}});
  ASSERT_EQ(reply.code(), 12300) << reply.text;
  const json& ad = reply.data();
  EXPECT_EQ(ad["adid"], "MainMenuAd2");
  EXPECT_FALSE(ad["Text"].get<std::string>().empty());
  EXPECT_TRUE(ad["SponsorURL"].get<std::string>().starts_with("https://"));
  EXPECT_EQ(ad["URL"], backend.address() + "/pictures/ads/MainMenuAd2/main.png");
  EXPECT_EQ(ad["URL2"], backend.address() + "/pictures/ads/MainMenuAd2/zoom.png");
  // An unknown ad gives 12304, whereas a known ad asked for without a zip gives 12301.
  EXPECT_EQ(Post("/venners/getad", {{"game", kGame}, {"adid", "Nope"}, {"zip", "-1"}}).code(), 12304);
  EXPECT_EQ(Post("/venners/getad", {{"game", kGame}, {"adid", "MainMenuAd2"}}).code(), 12301);
}

TEST_P(BadgeAndExtraCallsTest, AStoredLinkThatIsNoSponsorLinkIsNotHandedOut) {
  // Pairs of the stored link and the one answered. A path of this site gets the backend's address
  // in front and an https link passes unchanged; the others are blanked. "//evil.example/x" starts
  // with a slash like a path, but a browser would take it to another host.
  const std::pair<const char*, std::string> links[] = {{"javascript:alert(document.cookie)", ""},
                                                       {"file:///etc/passwd", ""},
                                                       {"data:text/html,<form>", ""},
                                                       {"//evil.example/x", ""},
                                                       {"/sponsors/steelworks", backend.address() + "/sponsors/steelworks"},
                                                       {"https://sponsor.example.org/offer", "https://sponsor.example.org/offer"}};
  for (const auto& [stored, answered] : links) {
    // Writing to the store directly goes around the link check of the add-ad command. Each round
    // reuses the id "Odd", so the new link has to replace the previous one.
    backend.server().store().PutAd({"Odd", "text", stored});
    const Reply reply = Post("/venners/getad", {{"game", kGame}, {"adid", "Odd"}, {"zip", "78701"}});
    // A link that is held back does not hold back the ad: the call still succeeds and only
    // SponsorURL is empty.
    ASSERT_EQ(reply.code(), 12300) << reply.text;
    EXPECT_EQ(reply.data()["SponsorURL"], answered) << stored;
  }
}

TEST_P(BadgeAndExtraCallsTest, CertificateMailsGoOnlyToThePlayersOwnAddress) {
  const json mail{{"email", "ann@example.com"}, {"firstName", "Ann"}, {"vnid", player.vnid}, {"gameID", "all"}};
  EXPECT_EQ(Post("/venners/sendcertificateemail", mail).code(), 12200);
  // The copy differs in the address alone, so the address is what turns 12200 into 12203.
  json stranger = mail;
  stranger["email"] = "someone@example.org";
  EXPECT_EQ(Post("/venners/sendcertificateemail", stranger).code(), 12203);
  EXPECT_EQ(Post("/venners/sendcertificateemail", {{"email", "ann@example.com"}}).code(), 12201);
  // Read after all three requests: a single mail means that the two refused ones queued nothing.
  const auto outbox = backend.server().store().Outbox();
  ASSERT_EQ(outbox.size(), 1u);
  EXPECT_EQ(outbox[0].recipient, "ann@example.com");
  EXPECT_NE(outbox[0].body.find("Dear Ann"), std::string::npos);
}

TEST_P(BadgeAndExtraCallsTest, GeocodingAnswersInTheMapsFormat) {
  const std::string key = std::string("&key=") + kTestApiKey;
  const Reply austin = Get("/maps/api/geocode/json?latlng=30.27,-97.74" + key);
  ASSERT_EQ(austin.body["status"], "OK") << austin.text;
  const json& components = austin.body["results"][0]["address_components"];
  std::string zip;
  for (const json& component : components) {
    // The ZIP code is found by its type, not by its position, because a component can carry
    // several types.
    for (const json& type : component["types"]) {
      if (type == "postal_code") zip = component["long_name"];
    }
  }
  EXPECT_EQ(zip, "78701");
  // Three ways to fail, told apart by status: a point without a result, a value that is no pair of
  // coordinates, and a wrong key.
  EXPECT_EQ(Get("/maps/api/geocode/json?latlng=0,0" + key).body["status"], "ZERO_RESULTS");
  EXPECT_EQ(Get("/maps/api/geocode/json?latlng=north" + key).body["status"], "INVALID_REQUEST");
  EXPECT_EQ(Get("/maps/api/geocode/json?latlng=30.27,-97.74&key=wrong").body["status"], "REQUEST_DENIED");
}

TEST_P(BadgeAndExtraCallsTest, OversizedAndDeeplyNestedBodiesGetCodesNotCrashes) {
  // The e-mail alone is 70 * 1024 = 71680 characters. The reply must carry the call's own code,
  // 10501, besides the HTTP status 413.
  const std::string huge = R"({"email": ")" + std::string(70 * 1024, 'a') + R"(", "password": "x"})";
  const Reply oversized = Send("/venners/login", huge);
  EXPECT_EQ(oversized.status, 413);
  EXPECT_EQ(oversized.code(), 10501) << oversized.text;
  // These 40000 brackets are balanced and shorter than the body above, so the depth is what is
  // tried here.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  EXPECT_EQ(Send("/venners/event", deep).code(), 10801);
  // The bytes ff and fe never occur in valid UTF-8.
  EXPECT_EQ(Send("/venners/login", "{\"email\": \"\xff\xfe\", \"password\": \"x\"}").code(), 10501);
  // Still serving.
  EXPECT_EQ(LogIn("ann@example.com", "secret").size(), 4u);
}

// EngineName supplies the suffix of each test's name, such as EventsNeedARegisteredGame/Sqlite.
INSTANTIATE_TEST_SUITE_P(Engines, BadgeAndExtraCallsTest, kEngines, EngineName);

}  // namespace
}  // namespace bt::testing
