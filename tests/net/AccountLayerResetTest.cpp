// The account layer's reset, which every fixture relies on: after a whole sign-in chain has
// filled the statics, each of them reads as a fresh start finds it.
#include "tests/net/NetFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::APIErrorMessages;
using Quorvell::Net::AWSWrapper;
using Quorvell::Net::GenerateUUID;
using Quorvell::Net::WebComms;
using Quorvell::Venmark::BadgeController;
using Quorvell::Venmark::CurrentVenner;
using Quorvell::Venmark::EventManagerBase;
using Quorvell::Venmark::GameIdentifiers;

// Checks that ResetAccountLayer puts the account layer's statics back to their fresh-start values.
// The test first fills them through a whole sign-in chain, then sets by hand some fields to values
// a fresh start does not hold. After the reset it reads the fields one by one, and last it raises
// an answer on the dispatcher to see that no listener is left. The chain must have come to rest
// before the reset, or a late answer could fill the fields again.
class AccountLayerResetTest : public NetTest {};

TEST_F(AccountLayerResetTest, LeavesNothingOfASignInBehind) {
  AddPlayer("ann@example.com", "ann-secret-pw");
  engine::Settings().SetInt("bronzeBadge", 1);
  // The test's overlay takes the chain's next step itself: once the login is reported with 10500,
  // it asks for the profile.
  overlay.onCall = [](const OverlayCall& call) {
    if (call.name == "Login" && call.code == 10500) WebComms::GetProfile();
  };
  GenerateUUID::Init();
  WebComms::BasicLogin("ann@example.com", "ann-secret-pw");
  WebComms::SendGetAdRequest("NoSuchAd");
  ASSERT_TRUE(RunUntil([] { return WebComms::eventCode == 10800; }));
  // The event answer may not be the last one: the ad request can still be open, so everything is
  // run out before the reset.
  ASSERT_TRUE(RunUntilIdle());
  CurrentVenner::locationZip = [] { return std::optional<std::string>("94103"); };
  CurrentVenner::zipCodeLocServ = "94103";
  GameIdentifiers::gameID = "elsewhere";
  AWSWrapper::timeOut = 1;
  AWSWrapper::isCache = true;
  // The tokens are copied out now because the reset empties both fields.
  for (const std::string* token : {&WebComms::accessToken, &WebComms::refreshToken}) SecretsSeen().insert(*token);

  ResetAccountLayer();

  // Every field of every class, with what a fresh start holds.
  EXPECT_FALSE(WebComms::initialized);
  EXPECT_TRUE(WebComms::_key.empty());
  EXPECT_TRUE(WebComms::_headers.empty());
  // Going through pointers lets one check cover all the text fields, and a failure prints the text
  // that was left behind.
  for (const std::string* text :
       {&WebComms::accessToken, &WebComms::refreshToken, &WebComms::accessTokenExpireTime, &WebComms::refreshTokenExpireTime,
        &WebComms::authHash, &WebComms::profileHash, &WebComms::registerHash, &WebComms::eventHash, &WebComms::gameDataHash,
        &WebComms::refreshHash, &WebComms::certificateHash, &CurrentVenner::emailAddr, &CurrentVenner::firstName,
        &CurrentVenner::lastName, &CurrentVenner::zipCode, &CurrentVenner::zipCodeLocServ, &CurrentVenner::vnid,
        &GenerateUUID::uuid, &AWSWrapper::rootUrl, &AWSWrapper::apiKey})
    EXPECT_TRUE(text->empty()) << *text;
  EXPECT_TRUE(WebComms::adHashStringMap.empty());
  EXPECT_EQ(WebComms::loginCode, 0);
  EXPECT_EQ(WebComms::getProfileCode, 0);
  EXPECT_EQ(WebComms::registerGameCode, 0);
  EXPECT_EQ(WebComms::eventCode, 0);
  EXPECT_FALSE(WebComms::loggingIn);
  EXPECT_EQ(WebComms::overlay, nullptr);
  EXPECT_EQ(WebComms::adManager, nullptr);
  EXPECT_FALSE(CurrentVenner::locationZip);
  EXPECT_TRUE(EventManagerBase::eventVars.empty());
  EXPECT_FALSE(EventManagerBase::UIManagerShouldShowBadges);
  // Not every fresh value is false or zero: this flag starts out true, as isUseApiKey does, and
  // timeOut starts at 30.
  EXPECT_TRUE(EventManagerBase::waitingForBadgeData);
  EXPECT_FALSE(EventManagerBase::beenInitilized);
  EXPECT_NE(EventManagerBase::sender, nullptr);  // the client's channel stays installed
  EXPECT_FALSE(APIErrorMessages::initialized);
  EXPECT_TRUE(APIErrorMessages::errorCodeDict.empty());
  EXPECT_EQ(GameIdentifiers::gameID, "REPLACE");
  EXPECT_EQ(GameIdentifiers::bronzeBadgeCompletedTag, "bronzeBadge");
  EXPECT_FALSE(BadgeController::loadingBadges);
  EXPECT_FLOAT_EQ(AWSWrapper::timeOut, 30);
  EXPECT_FALSE(AWSWrapper::isCache);
  EXPECT_FALSE(AWSWrapper::isLog);
  EXPECT_TRUE(AWSWrapper::isUseApiKey);

  // And the dispatcher no longer listens: an answer whose hash matches the emptied login hash reaches nobody.
  overlay.calls.clear();
  // The reset has cleared this pointer. It is set again so that a handler still listening would
  // have an overlay to report to; otherwise the empty call list would prove nothing.
  WebComms::overlay = &overlay;
  const Quorvell::Net::AWSResponseModel answer(false, "", std::map<std::string, std::string>{{"STATUS", "HTTP/1.1 200 OK"}},
                                               R"({"code":10500})", false);
  AWSWrapper::onApiCallFinished.Raise(answer);
  EXPECT_TRUE(overlay.calls.empty());
}

}  // namespace
}  // namespace bt::testing
