// The overlay's reaction to every row of its answer table: the login, profile and refresh answers
// as WebComms hands them over, each condition tested in its order (a timed-out answer that also
// carries status 200 and a success code is still a time-out).
#include <string>

#include "engine/services/CredentialStore.h"
#include "server/backend/Fault.h"
#include "src/overlay/ui/VenmarkButton.h"
#include "tests/overlay/OverlayFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::WebComms;
using Quorvell::Venmark::EventManagerBase;

// Picks which of the overlay's three answer handlers Answer() calls with the row's values.
enum class Handler { Login, Profile, Refresh };
/// What the row leads to when it is no failure.
enum class Outcome { Failure, AsksForTheProfile, SignedIn, SignedInAutomatically, Nothing };

// One case: the three values a handler is called with and what must come of them. The status is -1
// where the row stands for an answer without one, and the message is compared only for failures.
struct AnswerRow {
  const char* name;
  Handler handler;
  bool timedOut;
  int status;
  int code;
  Outcome outcome;
  std::string message;  // the error box's text for a failure
};

// GoogleTest finds this by the type of its argument and prints the row's name in a failure,
// instead of the bytes of the struct.
void PrintTo(const AnswerRow& row, std::ostream* out) { *out << row.name; }

// The two tokens differ so that a mix-up between access and refresh token fails the comparison
// after a sign-in.
constexpr const char* kAccess = "row-access-token";
constexpr const char* kRefresh = "row-refresh-token";

class AnswerTable : public OverlayTest, public ::testing::WithParamInterface<AnswerRow> {
 protected:
  // The base SetUp is not called, because each branch makes its own launch: an automatic attempt
  // depends on what is stored before the first frame.
  void SetUp() override {
    SecretsSeen().insert(kAccess);
    SecretsSeen().insert(kRefresh);
    if (GetParam().outcome == Outcome::SignedInAutomatically) {
      // Stored tokens start the automatic attempt; its refresh never comes back by itself.
      Launch([&] {
        // Stored after the scene is loaded and before its first frame, so the start-up finds the
        // tokens. The dropped refresh call keeps a real answer from arriving beside the one the
        // row hands over.
        engine::Credentials().Set("accessToken", kAccess);
        engine::Credentials().Set("refreshToken", kRefresh);
        backend.server().SetFault({"/venners/refreshtoken", bt::server::Fault::Kind::Drop});
      });
      ASSERT_TRUE(ui().isAutoLoginActive());
    } else {
      Launch();
      // A manual attempt is imitated by its state alone. No request is sent, so the row's answer
      // is the only one, and the values are set after the launch so that it cannot reset them.
      WebComms::accessToken = kAccess;
      WebComms::refreshToken = kRefresh;
      WebComms::loggingIn = true;
    }
    Quorvell::Venmark::CurrentVenner::vnid = "vn-row";  // as the profile answer would have filled it
    // Raised beforehand so that a failed login has something to clear; otherwise the check that no
    // badges are awaited would prove nothing.
    EventManagerBase::waitingForBadgeData = true;
  }
  // Calls the handler directly, without a request, which allows combinations a real backend would
  // hardly send, such as a time-out with status 200 and a success code.
  void Answer() {
    const AnswerRow& row = GetParam();
    switch (row.handler) {
      case Handler::Login: ui().HandleLoginRequestResponse(row.timedOut, row.status, row.code); break;
      case Handler::Profile: ui().HandleGetProfileResponse(row.timedOut, row.status, row.code); break;
      case Handler::Refresh: ui().HandleRequestRefreshTokenResponse(row.timedOut, row.status, row.code); break;
    }
  }
  bool MainButtonBack() {
    return RunUntil([&] { return Get<Quorvell::Venmark::UI::VenmarkButton>("MainButton").isVisible(); }, 5);
  }
};

TEST_P(AnswerTable, ReactsAsItsRowSays) {
  const AnswerRow& row = GetParam();
  // A copy, because the handler may replace the hash, and a changed hash is the sign that the
  // profile was asked for.
  const std::string profileHashBefore = WebComms::profileHash;
  engine::LogCapture log;
  Answer();
  switch (row.outcome) {
    case Outcome::Failure:
      // ErrorShown() steps frames until a message is up, for at most 20 seconds, so the checks
      // below see the state after the failure has been dealt with.
      EXPECT_EQ(ErrorShown(), row.message);
      EXPECT_TRUE(WebComms::accessToken.empty());
      EXPECT_TRUE(WebComms::refreshToken.empty());
      EXPECT_FALSE(WebComms::loggingIn);
      // The stored token has to go as well as the one in memory, since a token left in the store
      // would start an automatic attempt at the next launch.
      EXPECT_FALSE(engine::Credentials().Get("accessToken").has_value());
      if (row.handler == Handler::Login) {
        EXPECT_FALSE(EventManagerBase::WaitForBadgeData());  // no badges will come
      }
      EXPECT_TRUE(MainButtonBack()) << "the guest start-up runs again";
      break;
    case Outcome::AsksForTheProfile:
      EXPECT_NE(WebComms::profileHash, profileHashBefore);
      EXPECT_EQ(Label("SignInPanel/ErrorPanel/Box/Message"), "");
      // A good login answer is only half of the attempt, which stays open until the profile
      // answer.
      EXPECT_TRUE(WebComms::loggingIn);
      break;
    case Outcome::SignedIn:
      EXPECT_TRUE(Showing("MainMenuPanel"));
      EXPECT_FALSE(Showing("SignInPanel"));
      // For this row SetUp put the tokens only into WebComms, so finding them in the store shows
      // that the profile answer saved them.
      EXPECT_EQ(engine::Credentials().Get("accessToken").value_or(""), kAccess);
      EXPECT_EQ(engine::Credentials().Get("refreshToken").value_or(""), kRefresh);
      EXPECT_FALSE(WebComms::loggingIn);
      EXPECT_TRUE(EventManagerBase::GetShouldShowBadges());
      break;
    case Outcome::SignedInAutomatically:
      EXPECT_FALSE(ui().isAutoLoginActive());
      EXPECT_FALSE(Showing("MainMenuPanel"));  // the start-up greets instead
      EXPECT_FALSE(WebComms::loggingIn);
      EXPECT_TRUE(EventManagerBase::GetShouldShowBadges());
      EXPECT_TRUE(MainButtonBack());
      break;
    case Outcome::Nothing:
      // A second of frames gives a wrongly raised error time to appear before its absence is
      // checked.
      Run(1);
      EXPECT_EQ(Label("SignInPanel/ErrorPanel/Box/Message"), "");
      EXPECT_EQ(WebComms::accessToken, kAccess);
      EXPECT_TRUE(WebComms::loggingIn);  // the attempt goes on with the profile answer
      break;
  }
  // The log line is checked apart from the outcome, because the message in the box need not tell
  // of a time-out: the refresh row shows "Couldn't log in. (Error code: -1)".
  if (row.handler == Handler::Profile && row.timedOut) {
    EXPECT_TRUE(log.Contains("Timeout on GetProfile()"));
  }
  if (row.handler == Handler::Refresh && row.timedOut) {
    EXPECT_TRUE(log.Contains("Timeout on RequestRefreshToken()"));
  }
}

// Rows differ from a success in as few values as they can. For the login, 200 with 10500 goes on
// to the profile, 200 with 10504 gives the code's own text, and 503 with 10500 gives "Login error:
// 503", so the status is judged before the code. The names become test names and must be unique,
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Overlay, AnswerTable,
    ::testing::Values(
        AnswerRow{"LoginTimeoutComesFirst", Handler::Login, true, 200, 10500, Outcome::Failure, "Timeout"},
        AnswerRow{"LoginSuccessAsksForTheProfile", Handler::Login, false, 200, 10500, Outcome::AsksForTheProfile, ""},
        AnswerRow{"LoginOtherCode", Handler::Login, false, 200, 10504, Outcome::Failure, "Login Error: Invalid password"},
        AnswerRow{"LoginNoStatus", Handler::Login, false, -1, 10500, Outcome::Failure, "Unspecified error"},
        AnswerRow{"LoginOtherStatus", Handler::Login, false, 503, 10500, Outcome::Failure, "Login error: 503"},
        // A profile time-out ends the attempt too, so that the loading panel does not stay up for ever.
        AnswerRow{"ProfileTimeoutComesFirst", Handler::Profile, true, 200, 10600, Outcome::Failure, "Timeout"},
        AnswerRow{"ProfileSuccessSignsIn", Handler::Profile, false, 200, 10600, Outcome::SignedIn, ""},
        AnswerRow{"ProfileSuccessOfTheAutomaticAttempt", Handler::Profile, false, 200, 10600,
                  Outcome::SignedInAutomatically, ""},
        AnswerRow{"ProfileOtherCode", Handler::Profile, false, 200, 10604, Outcome::Failure,
                  "Get Profile Error: Profile not found"},
        AnswerRow{"ProfileOtherStatus", Handler::Profile, false, 500, 10600, Outcome::Failure,
                  "Couldn't get Profile. (Error code: 500)"},
        AnswerRow{"RefreshTimeoutComesFirst", Handler::Refresh, true, -1, 10900, Outcome::Failure,
                  "Couldn't log in. (Error code: -1)"},
        AnswerRow{"RefreshSuccessWaitsForTheProfile", Handler::Refresh, false, 200, 10900, Outcome::Nothing, ""},
        AnswerRow{"RefreshOtherCode", Handler::Refresh, false, 200, 10904, Outcome::Failure,
                  "Error signing in! Try signing in manually."},
        AnswerRow{"RefreshOtherStatus", Handler::Refresh, false, 502, 10900, Outcome::Failure,
                  "Couldn't log in. (Error code: 502)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt::testing
