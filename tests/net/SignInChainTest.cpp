// The whole sign-in chain and the other calls through WebComms against the real backend.
#include "engine/core/JsonReader.h"
#include "server/backend/Pictures.h"
#include "tests/net/NetFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::WebComms;
using Quorvell::Venmark::BadgeController;
using Quorvell::Venmark::CurrentVenner;
using Quorvell::Venmark::EventManagerBase;

// Every test starts with one player known to the backend and nobody signed in. Expected counts of
// sessions, registrations and badge events start from zero, because the fixture gives each test
// its own backend.
class SignInChainTest : public NetTest {
 protected:
  SignInChainTest() { player = AddPlayer("ann@example.com", kPassword); }

  /// Continues after a 10500 login the way the overlay does.
  void ActLikeTheOverlay() {
    // Stays in place for the rest of the test, so later logins continue too. Without it a login
    // stops after its answer, because the recorder itself asks for nothing.
    overlay.onCall = [](const OverlayCall& call) {
      if (call.name == "Login" && call.status == 200 && call.code == 10500) WebComms::GetProfile();
    };
  }
  bool LoggedInThroughTheChain() {
    ActLikeTheOverlay();
    WebComms::BasicLogin("ann@example.com", kPassword);
    // LoggedIn turns true once the profile has given a player id, while registration and the badge
    // event may still be under way; the second wait lets them finish.
    return RunUntil([] { return WebComms::LoggedIn(); }) && RunUntilIdle();
  }

  /// Sign-ins the backend accepted: each one opens a session.
  [[nodiscard]] std::int64_t SessionsOpened() const { return backend.Count("SELECT COUNT(*) FROM sessions"); }
  /// Badge events the backend took in: each one stores one bronze entry.
  [[nodiscard]] std::int64_t BadgeEventsReceived() const {
    return backend.Count("SELECT COUNT(*) FROM game_events WHERE name = 'bronzeBadgeChange'");
  }
  /// Registrations of this game the backend holds.
  [[nodiscard]] std::int64_t Registrations() const { return backend.Count("SELECT COUNT(*) FROM registrations"); }

  // The password is qu"ote\slash: both the quote and the backslash must be escaped in a JSON body,
  // so a login with it also tests the escaping.
  static constexpr const char* kPassword = "qu\"ote\\slash";
  bt::server::Player player;
};

TEST_F(SignInChainTest, LoginProfileRegistrationBadgeEventAndBadgesWithPictures) {
  // Badges earned while signed out are stored under the bare name, without a player id in front.
  engine::Settings().SetInt("bronzeBadge", 1);  // earned on this device before signing in
  engine::Settings().SetInt("goldBadge", 1);
  ASSERT_TRUE(LoggedInThroughTheChain());
  // The badge event's answer and the loading of the badges are separate steps, so both flags must
  // drop before the queue is looked at.
  ASSERT_TRUE(RunUntil([] { return !EventManagerBase::WaitForBadgeData() && !BadgeController::loadingBadges; }));
  ASSERT_TRUE(RunUntil([] { return BadgeController::instance && BadgeController::instance->currentBadgesQueue.size() == 2; }));

  EXPECT_EQ(overlay.calls, (std::vector<OverlayCall>{{"Login", false, 200, 10500}, {"Profile", false, 200, 10600}}));
  EXPECT_EQ(SessionsOpened(), 1);
  EXPECT_EQ(Registrations(), 1);
  // Two badges were earned, yet one event carries them both.
  EXPECT_EQ(BadgeEventsReceived(), 1);
  EXPECT_EQ(WebComms::loginCode, 10500);
  EXPECT_EQ(WebComms::registerGameCode, 10700);
  EXPECT_EQ(WebComms::eventCode, 10800);
  EXPECT_EQ(CurrentVenner::vnid, player.vnid);
  EXPECT_EQ(CurrentVenner::GetInitials(), "AL");
  EXPECT_EQ(ads.logIns, 1);
  EXPECT_TRUE(EventManagerBase::GetShouldShowBadges());
  // The gold badge has moved from the device's key to one that starts with the player's id.
  EXPECT_EQ(engine::Settings().GetInt(player.vnid + "goldBadge"), 1);
  // The default of 7 tells a stored 0 from a missing key: the old entry is set to 0, not removed.
  EXPECT_EQ(engine::Settings().GetInt("goldBadge", 7), 0);

  std::set<std::string> titles;
  for (const auto& badge : BadgeController::instance->currentBadgesQueue) {
    titles.insert(badge->title);
    ASSERT_TRUE(badge->image) << badge->title;
    EXPECT_EQ(badge->image->width(), bt::server::kMedalSize);
    EXPECT_FALSE(badge->title_sp.empty());
    EXPECT_FALSE(badge->desc_sp.empty());
  }
  EXPECT_EQ(titles, (std::set<std::string>{"Bronze Builder", "Gold Builder"}));
}

TEST_F(SignInChainTest, ASecondSignInOfTheSamePlayerIsAlreadyRegisteredAndAwardsNothingNew) {
  engine::Settings().SetInt("silverBadge", 1);
  ASSERT_TRUE(LoggedInThroughTheChain());
  ASSERT_TRUE(RunUntil([] { return !EventManagerBase::WaitForBadgeData(); }));
  WebComms::BasicLogout();
  // Needed for the second sign-in to mean anything: were LoggedIn still true, the wait in the
  // chain would end at once.
  EXPECT_FALSE(WebComms::LoggedIn());
  EXPECT_EQ(ads.logOuts, 1);
  ASSERT_TRUE(LoggedInThroughTheChain());
  ASSERT_TRUE(RunUntil([] { return !EventManagerBase::WaitForBadgeData(); }));
  // 10705 is the answer for a game already registered, where the first sign-in gets 10700.
  EXPECT_EQ(WebComms::registerGameCode, 10705);
  // The already-registered answer sends the badge event all the same: a second one reaches the backend.
  EXPECT_TRUE(RunUntil([&] { return BadgeEventsReceived() == 2; })) << BadgeEventsReceived() << " badge events";
  EXPECT_EQ(SessionsOpened(), 2);
  EXPECT_EQ(Registrations(), 1);
  ASSERT_TRUE(RunUntil([] { return !BadgeController::loadingBadges; }));
  EXPECT_EQ(BadgeController::instance->currentBadgesQueue.size(), 1u);  // silver, from the first sign-in only
}

TEST_F(SignInChainTest, RefusedLoginsReportTheirCodesAndKeepNoTokens) {
  struct Case {
    const char* email;
    const char* password;
    int code;
  };
  // The first case is a known player with a wrong password, the second an address the backend does
  // not know. Both come back with HTTP status 200, so only the code in the body tells them from a
  // success.
  for (const Case& c : {Case{"ann@example.com", "wrong-password", 10504}, Case{"bob@example.com", kPassword, 10503}}) {
    // The recorder keeps its calls between rounds, so each round starts with an empty list.
    overlay.calls.clear();
    WebComms::BasicLogin(c.email, c.password);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(overlay.calls, (std::vector<OverlayCall>{{"Login", false, 200, c.code}})) << c.email;
    EXPECT_EQ(WebComms::loginCode, c.code);
    EXPECT_TRUE(WebComms::accessToken.empty());
    EXPECT_TRUE(WebComms::loggingIn);
  }
}

TEST_F(SignInChainTest, TheLoginBodyKeepsItsMemberOrderAndEscapesThePassword) {
  engine::LogCapture capture;
  WebComms::BasicLogin("ann@example.com", kPassword);
  // The request is logged before BasicLogin returns, so no frame is needed here. The log masks the
  // password, so this line proves only the member order; the accepted login below proves the
  // escaping.
  EXPECT_TRUE(capture.Contains(R"(Login Request: {"email": "ann@example.com","password": "***"})"));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(WebComms::loginCode, 10500);  // the backend read the escaped password back exactly
}

TEST_F(SignInChainTest, RefreshWithGoodTokensGoesStraightToTheProfile) {
  ASSERT_TRUE(LoggedInThroughTheChain());
  const std::string oldAccess = WebComms::accessToken;
  // The first sign-in already brought a 10600 profile, so the venner is cleared to make the wait
  // below depend on a new one.
  CurrentVenner::ClearVenner();
  overlay.calls.clear();
  WebComms::RequestRefreshToken();
  ASSERT_TRUE(RunUntil([] { return WebComms::getProfileCode == 10600 && WebComms::LoggedIn(); }));
  ASSERT_TRUE(RunUntilIdle());
  // Either code may be the last one stored: 10900 answers the refresh, 10800 the badge event that
  // follows it.
  EXPECT_EQ(WebComms::eventCode == 10900 || WebComms::eventCode == 10800, true);
  // The profile after the refresh goes on through registration to a second badge event.
  EXPECT_TRUE(RunUntil([&] { return BadgeEventsReceived() == 2; })) << BadgeEventsReceived() << " badge events";
  EXPECT_EQ(SessionsOpened(), 1);  // the refresh extends the session it has
  // A successful refresh makes no "Refresh" call. The recorder continues only after a login, so
  // this profile was requested by WebComms itself.
  EXPECT_EQ(overlay.calls, (std::vector<OverlayCall>{{"Profile", false, 200, 10600}}));
  EXPECT_EQ(WebComms::accessToken, oldAccess);  // the backend extends the pair, which stays in use
}

// The refresh answer's other members are not read: a pair in it must not replace the pair in use.
TEST_F(SignInChainTest, ARefreshAnswerCarryingAnotherPairLeavesTheTokensAsTheyWere) {
  ASSERT_TRUE(LoggedInThroughTheChain());
  const std::string access = WebComms::accessToken, refresh = WebComms::refreshToken;
  CurrentVenner::ClearVenner();
  // Set to zero so that the 10600 awaited below can only come from a new profile answer.
  WebComms::getProfileCode = 0;
  // An answer is matched to its request by hash, so giving both the same one makes the callback
  // take this hand-made answer for the refresh's.
  WebComms::refreshHash = "refreshAns";
  const Quorvell::Net::AWSResponseModel answer(
      false, "refreshAns", std::map<std::string, std::string>{{"STATUS", "HTTP/1.1 200 OK"}},
      R"({"code":10900,"data":{"accessToken":"other-access","refreshToken":"other-refresh"}})", false);
  WebComms::OnAPICallFinishedCallback(answer);
  EXPECT_EQ(WebComms::accessToken, access);
  EXPECT_EQ(WebComms::refreshToken, refresh);
  // The profile request that follows is accepted by the backend, which shows that the pair in use
  // still works.
  ASSERT_TRUE(RunUntil([] { return WebComms::getProfileCode == 10600 && WebComms::LoggedIn(); }));
}

TEST_F(SignInChainTest, RefreshWithWrongOrExpiredTokensIsReportedToTheOverlay) {
  ASSERT_TRUE(LoggedInThroughTheChain());
  const std::string goodRefresh = WebComms::refreshToken;
  // The fixture's destructor records only the tokens held at the end, and this one is replaced
  // below, so it is added by hand.
  SecretsSeen().insert(goodRefresh);
  overlay.calls.clear();
  WebComms::refreshToken = "0000000000000000";
  WebComms::RequestRefreshToken();
  ASSERT_TRUE(RunUntilIdle());
  WebComms::refreshToken = goodRefresh;
  // Moves the backend's clock 31 days on, 2,678,400 seconds, which expires the good token without
  // any waiting.
  backend.now += 31 * 24 * 3600;
  WebComms::RequestRefreshToken();
  ASSERT_TRUE(RunUntilIdle());
  // A wrong token and an expired one give the same code, so the overlay cannot tell them apart.
  EXPECT_EQ(overlay.calls, (std::vector<OverlayCall>{{"Refresh", false, 200, 10904}, {"Refresh", false, 200, 10904}}));
}

TEST_F(SignInChainTest, AWrongApiKeyIsRefusedWith401) {
  // Replaces the key the fixture set, after its constructor has run.
  WebComms::_key = "WrongKey0123456789abcdefghijABCDEFGHIJ01";
  WebComms::BasicLogin("ann@example.com", kPassword);
  ASSERT_TRUE(RunUntilIdle());
  // The refusal shows in the HTTP status, with code 0; a wrong password gives status 200 and a
  // code of its own.
  EXPECT_EQ(overlay.calls, (std::vector<OverlayCall>{{"Login", false, 401, 0}}));
  EXPECT_TRUE(WebComms::accessToken.empty());
}

TEST_F(SignInChainTest, TwoAdRequestsAreMatchedToTheirOwnAnswers) {
  WebComms::SendGetAdRequest("MainMenuAd1");
  WebComms::SendGetAdRequest("MainMenuAd2");
  WebComms::SendGetAdRequest("NoSuchAd");
  // No frame has run yet, so all three requests are still waiting, each under its own hash.
  EXPECT_EQ(WebComms::adHashStringMap.size(), 3u);
  ASSERT_TRUE(RunUntilIdle());
  // The unknown ad's answer never reaches the ad manager.
  ASSERT_EQ(ads.ads.size(), 2u);
  EXPECT_EQ(ads.ads[0]["adid"], "MainMenuAd1");
  EXPECT_EQ(ads.ads[1]["adid"], "MainMenuAd2");
  EXPECT_EQ(ads.ads[1]["URL2"], backend.address() + "/pictures/ads/MainMenuAd2/zoom.png");
  // Entries go once answered, the refused request's included.
  EXPECT_TRUE(WebComms::adHashStringMap.empty());
  EXPECT_EQ(WebComms::eventCode, 12304);
}

TEST_F(SignInChainTest, TheAdZipIsTheLocationsForGuestsAndThePlayersWhenSignedIn) {
  engine::LogCapture capture;
  WebComms::SendGetAdRequest("MainMenuAd1");
  // A guest without a known location sends "-1". The capture covers the whole test, so each step
  // uses a different zip that no earlier line could match.
  EXPECT_TRUE(capture.Contains(R"("adid": "MainMenuAd1","zip": "-1"})"));
  CurrentVenner::locationZip = [] { return std::optional<std::string>("94103"); };
  WebComms::SendGetAdRequest("MainMenuAd1");
  EXPECT_TRUE(capture.Contains(R"("zip": "94103"})"));
  ASSERT_TRUE(LoggedInThroughTheChain());
  // With the location giving "-1", the zip sent can only be the one from the player's profile.
  CurrentVenner::locationZip = [] { return std::optional<std::string>("-1"); };
  WebComms::SendGetAdRequest("MainMenuAd1");
  EXPECT_TRUE(capture.Contains(R"("zip": "78701"})"));
  ASSERT_TRUE(RunUntilIdle());
}

TEST_F(SignInChainTest, CertificateMailsAndGameDataEvents) {
  ASSERT_TRUE(LoggedInThroughTheChain());
  WebComms::SendCertificateEmail(CurrentVenner::emailAddr, CurrentVenner::firstName, CurrentVenner::vnid);
  // Each mail is waited for before the next is sent, so the overlay's last two calls have a fixed
  // order.
  ASSERT_TRUE(RunUntilIdle());
  WebComms::SendCertificateEmailAll("someone@example.org", "Eve", CurrentVenner::vnid);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(overlay.calls.back(), (OverlayCall{"EmailFailed"}));
  EXPECT_EQ(overlay.calls[overlay.calls.size() - 2], (OverlayCall{"EmailSent"}));
  // Only the mail that succeeded is in the outbox.
  ASSERT_EQ(backend.server().store().Outbox().size(), 1u);

  const int codeBefore = WebComms::eventCode;
  EventManagerBase::SendDataEvent("appOpened", {{"opened", "TRUE"}});
  ASSERT_TRUE(RunUntilIdle());
  // The answer to a game data event leaves eventCode alone, so the count in the database is what
  // shows that it arrived.
  EXPECT_EQ(WebComms::eventCode, codeBefore);
  EXPECT_EQ(backend.Count("SELECT COUNT(*) FROM game_events WHERE name = 'appOpened'"), 1);
}

TEST_F(SignInChainTest, EventsSentBeforeInitOrAfterUnInitReachTheBackend) {
  ASSERT_TRUE(LoggedInThroughTheChain());
  struct Case {
    const char* moment;
    bool init;  // whether WebComms ran Init before (the fixture starts without)
  };
  // The sign-in has already sent a badge event, so the count starts from what is there.
  std::int64_t badgeEvents = BadgeEventsReceived();
  for (const Case c : {Case{"after UnInit", true}, Case{"before Init", false}}) {
    if (c.init) WebComms::Init();
    WebComms::UnInit();
    // Emptied so that a hash found below must come from this round's send.
    WebComms::eventHash.clear();
    WebComms::gameDataHash.clear();
    EventManagerBase::SendDataEvent("appOpened", {{"opened", "true"}});
    EXPECT_FALSE(WebComms::gameDataHash.empty()) << c.moment;
    // Sending the event initialized WebComms by itself.
    EXPECT_TRUE(WebComms::initialized) << c.moment;
    // Undone again so that the badge event, too, starts from an uninitialized state.
    WebComms::UnInit();
    EventManagerBase::SendBadgeEvent();
    EXPECT_FALSE(WebComms::eventHash.empty()) << c.moment;
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(WebComms::eventCode, 10800) << c.moment;  // the badge answer came back and was read
    EXPECT_FALSE(EventManagerBase::WaitForBadgeData()) << c.moment;
    // The expected count grows by one a round: from 1 after the sign-in it would be 2, then 3.
    EXPECT_EQ(BadgeEventsReceived(), ++badgeEvents) << c.moment;  // this very event reached the backend
  }
}

TEST_F(SignInChainTest, LoggedInNeedsBothATokenAndAPlayerId) {
  // Token and id are set by hand, so no request is sent and each half of the condition is tested
  // alone.
  WebComms::accessToken = "token";
  EXPECT_FALSE(WebComms::LoggedIn());
  CurrentVenner::vnid = "vn1";
  EXPECT_TRUE(WebComms::LoggedIn());
  WebComms::BasicLogout();
  EXPECT_FALSE(WebComms::LoggedIn());
}

}  // namespace
}  // namespace bt::testing
