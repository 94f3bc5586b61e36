// The request queue against real servers: one request at a time, headers, bodies, answers.
#include "tests/net/EchoServer.h"
#include "tests/net/NetFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::AWSRequestModel;
using Quorvell::Net::AWSResponseModel;
using Quorvell::Net::AWSWrapper;

class RequestQueueTest : public NetTest {
 protected:
  // The handler stores each announced answer in order. It is added after the base class has reset
  // the client and before a test can send a request.
  RequestQueueTest() {
    subscription = AWSWrapper::onApiCallFinished.Add([this](const AWSResponseModel& response) { answers.push_back(response); });
  }
  // The event is static and the handler holds this object, so leaving it subscribed would write to
  // a destroyed vector in the next test.
  ~RequestQueueTest() override { AWSWrapper::onApiCallFinished.Remove(subscription); }

  /// The echo of the request answered under `hash`.
  nlohmann::json EchoOf(const std::string& hash) {
    for (const AWSResponseModel& answer : answers) {
      if (answer.apiHash == hash) return nlohmann::json::parse(answer.apiResponse);
    }
    // Reports the failure but goes on with a null value, so the caller's comparisons fail as well
    // instead of the run stopping.
    ADD_FAILURE() << "no answer for " << hash;
    return {};
  }

  int subscription = 0;
  std::vector<AWSResponseModel> answers;
  EchoServer echo;
};

TEST_F(RequestQueueTest, SendsOneRequestAtATimeInOrder) {
  AWSWrapper::rootUrl = echo.address();
  size_t waitingWhenFirstAnswered = 0;
  // Subscribed after the fixture's handler, so answers already holds the current one when this
  // runs: a size of 1 means the first was just announced.
  const int peek = AWSWrapper::onApiCallFinished.Add([&](const AWSResponseModel&) {
    if (answers.size() == 1) waitingWhenFirstAnswered = AWSWrapper::instance->apiQueue.size();
  });
  const std::string first = AWSWrapper::ApiCall(AWSRequestModel("/one"));
  const std::string second = AWSWrapper::ApiCall(AWSRequestModel("/two"));
  EXPECT_NE(first, second);
  // The first request left the queue as soon as ApiCall started it, so only the second is waiting.
  EXPECT_EQ(AWSWrapper::instance->apiQueue.size(), 1u);
  ASSERT_TRUE(RunUntilIdle());
  AWSWrapper::onApiCallFinished.Remove(peek);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].apiHash, first);
  EXPECT_EQ(answers[1].apiHash, second);
  EXPECT_EQ(waitingWhenFirstAnswered, 1u);  // the second was still queued when the first was announced
  EXPECT_EQ(EchoOf(second)["path"], "/two");
  EXPECT_EQ(AWSWrapper::instance->gameObject().Path(), "/AWSWrapperGhost");
}

TEST_F(RequestQueueTest, ARequestQueuedByAHandlerIsSentNext) {
  AWSWrapper::rootUrl = echo.address();
  std::string followUp;
  const int chain = AWSWrapper::onApiCallFinished.Add([&](const AWSResponseModel&) {
    // The check keeps the chain to one extra request; without it each answer would queue another
    // and the queue would never be idle.
    if (followUp.empty()) followUp = AWSWrapper::ApiCall(AWSRequestModel("/follow-up"));
  });
  const std::string first = AWSWrapper::ApiCall(AWSRequestModel("/first"));
  const std::string later = AWSWrapper::ApiCall(AWSRequestModel("/later"));
  ASSERT_TRUE(RunUntilIdle());
  AWSWrapper::onApiCallFinished.Remove(chain);
  // The requests are sent as first, later, follow-up: a handler's request joins the end of the
  // queue and does not jump ahead.
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1].apiHash, later);   // already waiting before the handler queued its request
  EXPECT_EQ(answers[2].apiHash, followUp);
}

TEST_F(RequestQueueTest, PostsCarryTheContentTypeTheKeyAndABody) {
  AWSWrapper::rootUrl = echo.address();
  const std::map<std::string, std::string> headers{{"content-type", "text/plain"}, {"X-Extra", "1"}};
  // The empty payload arrives as {}, so a POST does not go out without a body.
  const std::string withHeaders = AWSWrapper::ApiCall(AWSRequestModel("/p", "?q=1", &headers, ""));
  const std::map<std::string, std::string> ownKey{{"x-api-key", "mine"}};
  const std::string keyed = AWSWrapper::ApiCall(AWSRequestModel("/p", "", &ownKey, R"({"a": 1})"));
  ASSERT_TRUE(RunUntilIdle());

  const nlohmann::json seen = EchoOf(withHeaders);
  EXPECT_EQ(seen["body"], "{}");
  EXPECT_EQ(seen["method"], "POST");
  // The caller gave no key here, so the queue added its own.
  EXPECT_EQ(seen["headers"]["x-api-key"][0], kTestApiKey);
  EXPECT_EQ(seen["headers"]["X-Extra"][0], "1");
  // The caller's lower-case entry stays beside the queue's own.
  EXPECT_EQ(seen["headers"]["Content-Type"], nlohmann::json{"application/json"});
  EXPECT_EQ(seen["headers"]["content-type"], nlohmann::json{"text/plain"});
  // A key from the caller wins over the queue's.
  EXPECT_EQ(EchoOf(keyed)["headers"]["x-api-key"][0], "mine");
  EXPECT_EQ(EchoOf(keyed)["body"], R"({"a": 1})");
}

TEST_F(RequestQueueTest, AGetCarriesNoHeaderAtAllAndItsKeyIsNotLogged) {
  engine::LogCapture capture;
  const std::map<std::string, std::string> headers{{"X-Extra", "1"}};
  // The last argument is a full address that replaces both rootUrl and the /ignored path. The
  // headers are passed only to show that a GET drops them.
  const std::string hash = AWSWrapper::ApiCall(
      AWSRequestModel("/ignored", "", &headers, "{}", "GET", false, echo.address() + "/picture?latlng=1,2&key=geo-secret"));
  ASSERT_TRUE(RunUntilIdle());
  const nlohmann::json seen = EchoOf(hash);
  EXPECT_EQ(seen["method"], "GET");
  // The echoed path leaves out the query, so the parameters are checked through the log line
  // instead.
  EXPECT_EQ(seen["path"], "/picture");
  for (const char* name : {"X-Extra", "x-api-key", "Content-Type"}) EXPECT_FALSE(seen["headers"].contains(name)) << name;
  // Only the value of key is masked; the other parameters stay readable.
  EXPECT_TRUE(capture.Contains("Basic Get at: " + echo.address() + "/picture?latlng=1,2&key=***"));
  EXPECT_FALSE(capture.Contains("geo-secret"));
}

TEST_F(RequestQueueTest, AnErrorStatusArrivesAsANormalAnswer) {
  // Without the key the backend answers 401, which gives a real error status without a planted
  // fault.
  AWSWrapper::isUseApiKey = false;
  const std::string hash = AWSWrapper::ApiCall(AWSRequestModel("/venners/login", "", nullptr, R"({"email": "a"})"));
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].apiHash, hash);
  // An error status is still a complete answer: the time-out flag is for transfers that brought
  // none, and headers and body are kept for the handler.
  EXPECT_FALSE(answers[0].isTimeout);
  EXPECT_EQ(answers[0].GetStatusCode(), 401);
  ASSERT_TRUE(answers[0].apiHeader);
  EXPECT_NE(answers[0].apiResponse.find("Unauthorized"), std::string::npos);
}

TEST_F(RequestQueueTest, WrapperLogLinesFollowTheLogSwitch) {
  AWSWrapper::rootUrl = echo.address();
  // One capture spans both halves, so the quiet half has to be checked before the switch is turned
  // on.
  engine::LogCapture capture;
  AWSWrapper::isLog = false;
  AWSWrapper::ApiCall(AWSRequestModel("/quiet"));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(capture.Contains("AWSWrapper:"));
  AWSWrapper::isLog = true;
  const std::string hash = AWSWrapper::ApiCall(AWSRequestModel("/loud"));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(capture.Contains("AWSWrapper: API call started with hash " + hash + " to " + echo.address() + "/loud"));
  EXPECT_TRUE(capture.Contains("AWSWrapper: API call made with hash " + hash + " successful"));
}

TEST_F(RequestQueueTest, ARefusedTransferFailsWithoutBlockingTheQueue) {
  AWSWrapper::rootUrl = "http://accounts.example.com";
  const std::string refused = AWSWrapper::ApiCall(AWSRequestModel("/x"));
  // The first request has already started with the old address, so changing rootUrl now affects
  // only the second.
  AWSWrapper::rootUrl = echo.address();
  const std::string next = AWSWrapper::ApiCall(AWSRequestModel("/y"));
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(answers.size(), 2u);
  // A refused transfer is announced like a time-out, with no status line and so the status -1.
  EXPECT_TRUE(answers[0].isTimeout);
  EXPECT_EQ(answers[0].GetStatusCode(), -1);
  EXPECT_EQ(answers[1].apiHash, next);
  // No routine may be left running once both requests are answered, or a later request would wait
  // behind it.
  EXPECT_FALSE(AWSWrapper::instance->apiRoutine);
}

TEST_F(RequestQueueTest, TheTimeOutCountsScaledTimeAndCancelsTheTransfer) {
  // The server holds its answer for 30 seconds, so only the time-out can end this call within the
  // test.
  AWSWrapper::timeOut = 0.5f;
  backend.server().SetFault({"/venners/getprofile", bt::server::Fault::Kind::Delay, 30});
  const std::string hash = AWSWrapper::ApiCall(AWSRequestModel("/venners/getprofile"));
  world.clock.timeScale = 0;  // paused: the time-out stands still
  // Ten frames of 0.1 s are twice the time-out, yet they count for nothing while the scale is 0.
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_TRUE(answers.empty());
  world.clock.timeScale = 1;
  // After about five frames at normal speed the 0.5 s are used up; 60 frames leave a wide margin.
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 60, 0.1f));
  EXPECT_TRUE(answers[0].isTimeout);
  // A time-out carries no headers at all, not an empty map.
  EXPECT_FALSE(answers[0].apiHeader);
  EXPECT_TRUE(answers[0].apiResponse.empty());
  // The transfer must be cancelled along with the call, or it would stay pending until the delayed
  // answer came.
  EXPECT_FALSE(engine::HttpClient::Instance().Pending());
  EXPECT_FLOAT_EQ(AWSWrapper::instance->currentRetryTime, 1);  // doubled, then reset as the replay had nothing to do
}

}  // namespace
}  // namespace bt::testing
