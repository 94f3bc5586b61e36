// Time-outs, dropped connections, error statuses and garbage bodies as the dispatcher sees them.
#include "engine/http/HttpSettings.h"
#include "tests/net/NetFixture.h"

namespace bt::testing {
namespace {

using bt::server::Fault;
using Quorvell::Net::AWSWrapper;
using Quorvell::Net::WebComms;
using Quorvell::Venmark::EventManagerBase;

// The NetTest base has already reset the static client and started a backend when this constructor
// body runs. The tests drive WebComms and read what it told the overlay from overlay.calls, in the
// order time-out flag, status, code.
class FailureDispatchTest : public NetTest {
 protected:
  FailureDispatchTest() { AddPlayer("ann@example.com", "secret-pw"); }
  /// A login whose answer comes back through `fault`; a delayed one meets a lowered time-out.
  OverlayCall LoginThrough(const Fault& fault) {
    backend.server().SetFault(fault);
    // A 5 second delay against a 0.5 second time-out ends as a time-out. The other kinds get 30
    // seconds, so the fault itself and not the clock decides their outcome.
    AWSWrapper::timeOut = fault.kind == Fault::Kind::Delay ? 0.5f : 30;
    return Login();
  }
  OverlayCall Login() {
    // Cleared so that the front entry returned below belongs to this login and not to an earlier
    // one.
    overlay.calls.clear();
    WebComms::BasicLogin("ann@example.com", "secret-pw");
    // 200 frames of 0.05 s are 10 s of game time: plenty for the 0.5 s time-out, but short of the
    // 30 s one, so a login that hangs fails here.
    EXPECT_TRUE(RunUntil([&] { return !overlay.calls.empty(); }, 200, 0.05f));
    backend.server().ClearFaults();
    return overlay.calls.empty() ? OverlayCall{} : overlay.calls.front();
  }
};

TEST_F(FailureDispatchTest, EachFailureReachesTheLoginHandlerAsItShould) {
  // The first three cases expect 10504 again, which shows that a failure without a readable 200
  // answer leaves the old code alone.
  WebComms::loginCode = 10504;  // left from an earlier answer
  struct Case {
    Fault fault;
    OverlayCall expected;
    const char* reason;  // what the log gives as the transport's reason, if anything
    std::size_t maxBodyBytes = engine::HttpSettings{}.maxBodyBytes;
  };
  // The order matters because loginCode carries over. The garbage case sets it to 0, and the last
  // case then expects that 0. The last fault names a path the login never calls, so the real
  // answer comes back and meets the 64 byte limit.
  const Case cases[] = {
      {{"/venners/login", Fault::Kind::Delay, 5}, {"Login", true, -1, 10504}, nullptr},
      {{"/venners/login", Fault::Kind::Drop}, {"Login", true, -1, 10504}, "is not through: "},
      {{"/venners/login", Fault::Kind::Status, 0, 500}, {"Login", false, 500, 10504}, nullptr},
      // A 200 answer that is not JSON reads as code 0 and carries no tokens.
      {{"/venners/login", Fault::Kind::Garbage}, {"Login", false, 200, 0}, nullptr},
      // An answer over the limit is refused after its status line: a transport failure, no time-out.
      {{"/venners/nothing", Fault::Kind::Drop}, {"Login", false, -1, 0}, "is not through: response body larger than 64 bytes refused", 64},
  };
  for (const Case& c : cases) {
    // Set for each case, so the 64 bytes of one case cannot reach another.
    engine::HttpConfig().maxBodyBytes = c.maxBodyBytes;
    engine::LogCapture log;
    EXPECT_EQ(LoginThrough(c.fault), c.expected) << static_cast<int>(c.fault.kind);
    EXPECT_TRUE(WebComms::accessToken.empty());
    if (c.reason) {
      EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
    }
    EXPECT_FALSE(log.Contains("secret-pw"));
    EXPECT_FALSE(log.Contains(kTestApiKey));
  }
  // The settings are shared by the whole test program, so the small limit must not outlive this
  // test.
  engine::HttpConfig() = {};
}

TEST_F(FailureDispatchTest, AProfileFailureIsReportedAndEndsTheBadgeWait) {
  ASSERT_EQ(Login(), (OverlayCall{"Login", false, 200, 10500}));
  backend.server().SetFault({"/venners/getprofile", Fault::Kind::Status, 0, 500});
  WebComms::GetProfile();
  ASSERT_TRUE(RunUntilIdle());
  // The code stays at the 0 of the fixture's reset, as a 500 answer sets none.
  EXPECT_EQ(overlay.calls.back(), (OverlayCall{"Profile", false, 500, 0}));
  EXPECT_FALSE(WebComms::LoggedIn());
  backend.server().SetFault({"/venners/getprofile", Fault::Kind::Drop});
  WebComms::GetProfile();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(overlay.calls.back(), (OverlayCall{"Profile", true, -1, 0}));

  // With the drop still in place the request would never get an answer about its token.
  backend.server().ClearFaults();
  const std::string token = WebComms::accessToken;
  WebComms::accessToken = "expired-token";
  WebComms::GetProfile();
  ASSERT_TRUE(RunUntilIdle());
  // The refusal arrives with status 200; only the code 10603 in the body tells it from success.
  EXPECT_EQ(overlay.calls.back(), (OverlayCall{"Profile", false, 200, 10603}));
  EXPECT_FALSE(EventManagerBase::WaitForBadgeData());
  // The fixture's destructor records accessToken as a secret, so the real token has to be back by
  // then.
  WebComms::accessToken = token;
}

TEST_F(FailureDispatchTest, RefreshFailuresAndEventFailures) {
  backend.server().SetFault({"/venners/refreshtoken", Fault::Kind::Status, 0, 401});
  WebComms::RequestRefreshToken();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(overlay.calls.back(), (OverlayCall{"Refresh", false, 401, 0}));
  backend.server().SetFault({"/venners/refreshtoken", Fault::Kind::Delay, 5});
  AWSWrapper::timeOut = 0.5f;
  WebComms::RequestRefreshToken();
  // The first refresh already left one call, so the second one is the time-out's.
  ASSERT_TRUE(RunUntil([&] { return overlay.calls.size() == 2; }, 200, 0.05f));
  EXPECT_EQ(overlay.calls.back(), (OverlayCall{"Refresh", true, -1, 0}));

  backend.server().SetFault({"/venners/event", Fault::Kind::Garbage});
  EventManagerBase::SendBadgeEvent();
  EXPECT_TRUE(EventManagerBase::WaitForBadgeData());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(EventManagerBase::WaitForBadgeData());  // code 0 is not 10800: the wait ends
}

TEST_F(FailureDispatchTest, AnAnswerKnownAtOnceStillReachesItsCall) {
  // A transfer refused before it starts must not be announced before BasicLogin kept its hash.
  AWSWrapper::rootUrl = "http://accounts.example.com";
  // Plain http to a host that is not loopback is refused, which the overlay hears as a time-out
  // with status -1.
  EXPECT_EQ(Login(), (OverlayCall{"Login", true, -1, 0}));
}

// The answers go straight into the callback, without queue or server. In the third body the code
// and the token are readable by themselves, yet the whole answer is refused, so neither may be
// used.
TEST_F(FailureDispatchTest, AnAnswerTheReaderRefusesReadsAsCodeZeroAndIsLogged) {
  const std::pair<const char*, std::string> answers[] = {
      {"over-deep", R"({"code":10500,"data":)" + std::string(100, '[') + std::string(100, ']') + "}"},
      {"number too large for a double", R"({"code":1e500})"},
      {"huge number inside the data", R"({"code":10500,"data":{"accessToken":"a","expireDate":-1e999}})"},
  };
  WebComms::Init();
  for (const auto& [what, body] : answers) {
    overlay.calls.clear();
    engine::LogCapture log;
    // The callback tells calls apart by hash, so this makes the made-up answer count as the
    // login's.
    WebComms::authHash = "oddAnswer";
    WebComms::OnAPICallFinishedCallback({false, "oddAnswer", std::map<std::string, std::string>{{"STATUS", "HTTP/1.1 200 OK"}}, body, false});
    EXPECT_EQ(overlay.calls, (std::vector<OverlayCall>{{"Login", false, 200, 0}})) << what;
    EXPECT_TRUE(WebComms::accessToken.empty()) << what;
    EXPECT_TRUE(log.Contains("OnAPICallFinishedCallback for: oddAnswer: the answer is not JSON")) << what;
  }
}

// Login() would wait for the first answer, so BasicLogin is called twice directly. Both requests
// are answered, but only the one whose hash is still in authHash may reach the overlay.
TEST_F(FailureDispatchTest, AnAnswerForAReplacedHashIsIgnored) {
  backend.server().SetFault({"/venners/login", Fault::Kind::Status, 0, 500});
  WebComms::BasicLogin("ann@example.com", "secret-pw");
  const std::string first = WebComms::authHash;
  WebComms::BasicLogin("ann@example.com", "secret-pw");
  EXPECT_NE(WebComms::authHash, first);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(overlay.calls.size(), 1u);
}

}  // namespace
}  // namespace bt::testing
