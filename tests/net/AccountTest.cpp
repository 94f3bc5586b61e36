// The signed-in player, the event texts and the badge queue.
#include <fstream>

#include "engine/core/Resources.h"
#include "server/backend/PngWriter.h"
#include "tests/net/FixedAnswerServer.h"
#include "tests/net/NetFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::WebComms;
using Quorvell::Venmark::Badge;
using Quorvell::Venmark::BadgeController;
using Quorvell::Venmark::CurrentVenner;
using Quorvell::Venmark::EventManagerBase;

// Exercises the player's data, the event texts and the badge queue by calling their static
// functions and reading back fields and settings. Profile wraps player data in the answer form
// that ParseUserData takes, and parsing one with a vnid moves badge flags from the device's plain
// tags to tags that start with that id. The badge tests fill the queue through
// ParseEventReturnData or AddNewBadge. Pictures come from a resources folder of the test's own or
// over HTTP, and the tests that download run the world until the queue has filled.
std::string Profile(const nlohmann::json& data) { return nlohmann::json{{"code", 10600}, {"data", data}}.dump(); }

class AccountTest : public NetTest {};

TEST_F(AccountTest, AFirstSignInClaimsTheDevicesBadgeFlagsOnce) {
  engine::Settings().SetInt("silverBadge", 1);
  CurrentVenner::ParseUserData(Profile({{"email", "a@b.c"}, {"firstName", "ann"}, {"lastName", "lee"}, {"vnid", "p7"}}));
  // The default of -1 tells a stored 0 from a missing key, so these checks prove that all three
  // flags were written for the player.
  EXPECT_EQ(engine::Settings().GetInt("p7bronzeBadge", -1), 0);
  EXPECT_EQ(engine::Settings().GetInt("p7silverBadge", -1), 1);
  EXPECT_EQ(engine::Settings().GetInt("p7goldBadge", -1), 0);
  for (const char* tag : {"bronzeBadge", "silverBadge", "goldBadge"}) EXPECT_EQ(engine::Settings().GetInt(tag, -1), 0) << tag;

  engine::Settings().SetInt("goldBadge", 1);  // earned later by a guest
  // The second sign-in finds p7's flags already there, so the guest's gold badge is not claimed
  // and p7goldBadge stays 0.
  CurrentVenner::ParseUserData(Profile({{"vnid", "p7"}}));
  EXPECT_EQ(engine::Settings().GetInt("p7goldBadge", -1), 0);
  EXPECT_EQ(engine::Settings().GetInt("goldBadge", -1), 1);  // kept for the next new player
}

TEST_F(AccountTest, AProfileWithoutAnIdClaimsNothing) {
  engine::Settings().SetInt("goldBadge", 1);
  // A token is set so that the LoggedIn check below cannot pass merely for want of one; the
  // profile without an id is what keeps the player signed out.
  WebComms::accessToken = "token";
  CurrentVenner::ParseUserData(Profile({{"email", "a@b.c"}}));
  EXPECT_EQ(CurrentVenner::emailAddr, "a@b.c");
  EXPECT_EQ(engine::Settings().GetInt("goldBadge"), 1);
  EXPECT_FALSE(WebComms::LoggedIn());
  // Text that cannot be parsed also clears what the earlier profile had filled in.
  CurrentVenner::ParseUserData("not json");
  EXPECT_EQ(CurrentVenner::emailAddr, "");
}

TEST_F(AccountTest, InitialsTakeTheUpperCasedFirstLetters) {
  struct Case {
    const char* first;
    const char* last;
    const char* initials;
  };
  // A missing name adds nothing, neither a space nor a placeholder, so two empty names give an
  // empty text.
  for (const Case& c : {Case{"ann", "lee", "AL"}, Case{"", "lee", "L"}, Case{"ann", "", "A"}, Case{"", "", ""}}) {
    CurrentVenner::firstName = c.first;
    CurrentVenner::lastName = c.last;
    EXPECT_EQ(CurrentVenner::GetInitials(), c.initials) << c.first << " " << c.last;
  }
}

TEST_F(AccountTest, TheLocationZipWinsOnceALookupFoundOne) {
  CurrentVenner::zipCode = "78701";
  EXPECT_EQ(CurrentVenner::GetZipCode(), "78701");  // no location component
  std::string located = "-1";
  // The lambda holds located by reference, so each assignment below changes what the next lookup
  // finds. Both "-1" and an empty text count as nothing found and leave the profile's 78701 in
  // place.
  CurrentVenner::locationZip = [&] { return std::optional<std::string>(located); };
  EXPECT_EQ(CurrentVenner::GetZipCode(), "78701");
  located = "";
  EXPECT_EQ(CurrentVenner::GetZipCode(), "78701");
  located = "94103";
  EXPECT_EQ(CurrentVenner::GetZipCode(), "94103");
  CurrentVenner::ClearVenner();
  EXPECT_EQ(CurrentVenner::GetInitials(), "");
  // Clearing the player does not undo the located zip code, which belongs to the device's place
  // and not to the profile.
  EXPECT_EQ(CurrentVenner::GetZipCode(), "94103");
}

TEST_F(AccountTest, TheBadgeEventTextReportsEachTierFromTheSettings) {
  // The text is compared character by character, spacing included. It is a fragment without outer
  // braces, which is why the parse further down adds them.
  EXPECT_EQ(EventManagerBase::BadgeEventText(),
            R"("events":[{"event":"bronzeBadgeChange","data": {"bronzeBadgeCompleted":false}},)"
            R"({"event":"silverBadgeChange","data": {"silverBadgeCompleted":false}},)"
            R"({"event":"goldBadgeChange","data": {"goldBadgeCompleted":false}}])");
  // With nobody signed in, the badge goes to the device's plain tag. The sign-in as p9 then claims
  // it, and the event text reports it as true.
  EventManagerBase::GiveGoldBadge();
  EXPECT_EQ(engine::Settings().GetInt("goldBadge"), 1);
  CurrentVenner::ParseUserData(Profile({{"vnid", "p9"}}));
  EXPECT_NE(EventManagerBase::BadgeEventText().find(R"("goldBadgeCompleted":true)"), std::string::npos);
  const auto body = nlohmann::json::parse("{" + EventManagerBase::BadgeEventText() + "}");
  EXPECT_EQ(body["events"].size(), 3u);
}

TEST_F(AccountTest, DataEventsSeparatePairsWithCommas) {
  // The values come in as text but go out bare: "TRUE" becomes the JSON literal true and "3" the
  // number 3.
  EXPECT_EQ(EventManagerBase::DataEventText("appOpened", {{"opened", "TRUE"}, {"count", "3"}}),
            R"("events":[{ "event": "appOpened", "data" : {"opened": true,"count": 3}}])");
}

TEST_F(AccountTest, TheShowBadgesSignalIsReadOnce) {
  EventManagerBase::ReadyToShowBadges();
  // Reading the signal also clears it, so the second call returns false.
  EXPECT_TRUE(EventManagerBase::GetShouldShowBadges());
  EXPECT_FALSE(EventManagerBase::GetShouldShowBadges());
}

class BadgeQueueTest : public NetTest {
 protected:
  BadgeQueueTest() {
    // A packaged picture in a resources folder of the test's own.
    resources = services.folder() / "assets";
    std::filesystem::create_directories(resources / "Badges");
    bt::server::Canvas canvas(8, 4);
    // The unnamed stream closes at the end of this statement, so the picture is complete on disk
    // before any badge loads it.
    std::ofstream(resources / "Badges" / "Local.png", std::ios::binary) << bt::server::EncodePng(canvas);
    world.Service<engine::Resources>().root = resources;
  }
  std::filesystem::path resources;
};

TEST_F(BadgeQueueTest, TheAnswersBadgesAreQueuedWithTheirSpanishTexts) {
  // The second badge leaves out its description and image on purpose, to show that missing fields
  // become empty and do not drop the badge.
  const nlohmann::json answer{
      {"code", 10800},
      {"data",
       {{{"badge", {{"title", "One"}, {"description", "d1"}, {"title_sp", "Uno"}, {"description_sp", "d1 es"}, {"image", "Badges/Local"}}}},
        {{"badge", {{"title", "Two"}, {"title_sp", "Dos"}}}}}}};
  EventManagerBase::ParseEventReturnData(answer.dump());
  EXPECT_FALSE(EventManagerBase::WaitForBadgeData());
  ASSERT_EQ(BadgeController::instance->currentBadgesQueue.size(), 2u);
  const Badge& one = *BadgeController::instance->currentBadgesQueue[0];
  EXPECT_EQ(one.title_sp, "Uno");
  EXPECT_EQ(one.desc_sp, "d1 es");
  ASSERT_TRUE(one.image);
  EXPECT_EQ(one.image->width(), 8);
  const Badge& two = *BadgeController::instance->currentBadgesQueue[1];
  EXPECT_EQ(two.desc, "");
  EXPECT_FALSE(two.image);  // no such picture: the badge is still queued
  EXPECT_EQ(BadgeController::instance->gameObject().Path(), "/BadgeControllerGhost");
}

TEST_F(BadgeQueueTest, EmptyOrBrokenAnswersQueueNothingButEndTheWait) {
  for (const std::string text : {"", "{}", R"({"code":10800,"data":[]})", "garbage"}) {
    // Each round raises the flag again, since the round before has lowered it; otherwise only the
    // first text would be tested.
    EventManagerBase::waitingForBadgeData = true;
    EventManagerBase::ParseEventReturnData(text);
    EXPECT_FALSE(EventManagerBase::WaitForBadgeData()) << text;
  }
  EXPECT_FALSE(BadgeController::CheckForQueuedBadges());
}

TEST_F(BadgeQueueTest, TheOldestBadgeStaysUntilConfirmed) {
  BadgeController::AddNewBadge("First", "", "", "", "Badges/Local");
  BadgeController::AddNewBadge("Second", "", "", "", "Badges/Local");
  // Despite its name the call returns the front of the queue, the oldest badge, and leaves it
  // there until it is confirmed.
  const auto latest = BadgeController::GetLatestBadge();
  ASSERT_TRUE(latest);
  EXPECT_EQ(BadgeController::GetLatestBadge(), latest);
  EXPECT_EQ(latest->title, "First");

  // Confirming goes by the object and not by its texts, so a separate badge with the same title
  // must not remove the queued one.
  const auto stranger = std::make_shared<Badge>("First", "", "", "", nullptr);
  BadgeController::ConfirmedViewedBadge(stranger);  // equal texts, but not the queued object
  EXPECT_EQ(BadgeController::instance->currentBadgesQueue.size(), 2u);

  engine::LogCapture capture;
  BadgeController::ConfirmedViewedBadge(latest);
  EXPECT_TRUE(capture.Contains("Confirmed: First"));
  // A badge that has already left the queue can be confirmed again without effect: "Second" must
  // still be waiting.
  BadgeController::ConfirmedViewedBadge(latest);
  EXPECT_TRUE(BadgeController::CheckForQueuedBadges());
  BadgeController::ConfirmedViewedBadge(BadgeController::GetLatestBadge());
  EXPECT_FALSE(BadgeController::CheckForQueuedBadges());
  EXPECT_FALSE(BadgeController::GetLatestBadge());
  EXPECT_TRUE(capture.Contains("Found no badges: "));
}

TEST_F(BadgeQueueTest, BadgesEnterTheQueueAsTheirPicturesFinish) {
  // The delay of 0.3 s makes the first picture arrive after the second badge's packaged one, so
  // the queue order differs from the order of the calls.
  backend.server().SetFault({"/pictures/badges/gold.png", bt::server::Fault::Kind::Delay, 0.3});
  BadgeController::AddNewBadge("Slow", "", "", "", backend.address() + "/pictures/badges/gold.png");
  BadgeController::AddNewBadge("Fast", "", "", "", "Badges/Local");
  // Either state is right at this point: a download is still open, or the packaged badge is
  // already the only one in the queue.
  EXPECT_TRUE(BadgeController::loadingBadges || BadgeController::instance->currentBadgesQueue.size() == 1);
  ASSERT_TRUE(RunUntil([] { return BadgeController::instance->currentBadgesQueue.size() == 2; }));
  EXPECT_EQ(BadgeController::instance->currentBadgesQueue[0]->title, "Fast");
  EXPECT_EQ(BadgeController::instance->currentBadgesQueue[1]->title, "Slow");
  ASSERT_TRUE(BadgeController::instance->currentBadgesQueue[1]->image);
  EXPECT_FALSE(BadgeController::loadingBadges);
}

TEST_F(BadgeQueueTest, AFailedDownloadLeavesTheBadgeWithoutAPicture) {
  engine::LogCapture capture;
  BadgeController::AddNewBadge("Missing", "", "", "", backend.address() + "/pictures/badges/platinum.png");
  // The first picture is requested from the running backend, while this address points at a port
  // where no server is expected, so the download itself fails.
  BadgeController::AddNewBadge("Broken", "", "", "", "https://127.0.0.1:1/none.png");
  ASSERT_TRUE(RunUntil([] { return BadgeController::instance->currentBadgesQueue.size() == 2; }));
  for (const auto& badge : BadgeController::instance->currentBadgesQueue) EXPECT_FALSE(badge->image) << badge->title;
  // Each failed picture is logged once, and both badges are queued all the same.
  EXPECT_EQ(capture.Count("Problem downloading badge image: "), 2);
}

TEST_F(BadgeQueueTest, APictureServedWithAnErrorStatusIsNotTakenForTheBadge) {
  // An error page that happens to be a whole picture: only a 200 answer is the badge's picture.
  FixedAnswerServer notFound(404, "image/png", bt::server::EncodePng(bt::server::Canvas(8, 8)));
  engine::LogCapture capture;
  BadgeController::AddNewBadge("Gone", "", "", "", notFound.address() + "/badges/gone.png");
  // The badge enters the queue only after its download has ended, so waiting for it also makes the
  // access to the first entry valid.
  ASSERT_TRUE(RunUntil([] { return BadgeController::CheckForQueuedBadges(); }));
  EXPECT_FALSE(BadgeController::instance->currentBadgesQueue[0]->image);
  EXPECT_TRUE(capture.Contains("Problem downloading badge image: HTTP status 404"));
}

}  // namespace
}  // namespace bt::testing
