// The replay cache: its file, unreadable lines, and replaying after the backend comes back.
#include <fstream>

#include "engine/services/DataFiles.h"
#include "tests/net/NetFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::AWSRequestModel;
using Quorvell::Net::AWSWrapper;

// Exercises the queue of unsent requests that AWSWrapper keeps in a file, one JSON object per
// line, added at the end and taken from the front. Some tests call CacheRequest and DecacheRequest
// directly on a file they wrote themselves; the last lets a failed ApiCall fill the file and the
// retry routine empty it. Tests that use the cache set isCache before the instance exists, since
// the file is expected as soon as the instance is created.
class CacheTest : public NetTest {
 protected:
  [[nodiscard]] std::filesystem::path CacheFile() const { return services.folder() / "request-cache.json"; }
  static std::string Line(const std::string& path) {
    AWSRequestModel request(path);
    return request.ToJson();
  }
};

TEST_F(CacheTest, SwitchedOffNothingIsWrittenOrRead) {
  AWSWrapper::CreateInstance();
  AWSWrapper::instance->CacheRequest(AWSRequestModel("/x"));
  EXPECT_FALSE(AWSWrapper::instance->DecacheRequest());
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(CacheTest, GivesBackTheFirstRequestAndKeepsTheRestInOrder) {
  AWSWrapper::isCache = true;
  AWSWrapper::CreateInstance();
  ASSERT_TRUE(std::filesystem::exists(CacheFile()));
  // The blank lines before and between the requests must be skipped. Taking "/first" also rewrites
  // the file, so what remains is exactly the second line and its newline.
  ASSERT_TRUE(engine::WriteAllText(CacheFile(), "\n\n" + Line("/first") + "\n\n" + Line("/second") + "\n"));
  const auto first = AWSWrapper::instance->DecacheRequest();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->apiUrl, "/first");
  EXPECT_EQ(engine::ReadAllText(CacheFile()), Line("/second") + "\n");
  AWSWrapper::instance->CacheRequest(AWSRequestModel("/third"));
  EXPECT_EQ(AWSWrapper::instance->DecacheRequest()->apiUrl, "/second");
  EXPECT_EQ(AWSWrapper::instance->DecacheRequest()->apiUrl, "/third");

  // A file of nothing but blank lines yields no request and is left empty.
  ASSERT_TRUE(engine::WriteAllText(CacheFile(), "\n\n\n"));
  EXPECT_FALSE(AWSWrapper::instance->DecacheRequest());
  EXPECT_EQ(engine::ReadAllText(CacheFile()), "");
}

TEST_F(CacheTest, UnreadableLinesAreDroppedAndLoggedWithoutTheirText) {
  AWSWrapper::isCache = true;
  AWSWrapper::CreateInstance();
  engine::LogCapture capture;
  // The first line is broken JSON; the second is well formed, but 1e500 does not fit a double. One
  // DecacheRequest call has to pass over both and return "/good", and the logged reason must not
  // quote the line, which may hold a password.
  ASSERT_TRUE(engine::WriteAllText(CacheFile(), "{\"password\": \"hunter22\", broken\n{\"apiUrl\": \"/huge\", \"n\": 1e500}\n" +
                                                    Line("/good") + "\n"));
  const auto request = AWSWrapper::instance->DecacheRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->apiUrl, "/good");
  EXPECT_TRUE(capture.Contains("AWSWrapper: dropped an unreadable line of"));
  EXPECT_TRUE(capture.Contains("number overflow"));
  EXPECT_FALSE(capture.Contains("hunter22"));
  EXPECT_EQ(engine::ReadAllText(CacheFile()), "");
}

TEST_F(CacheTest, AFailedRequestIsReplayedOnceTheBackendIsBack) {
  const bt::server::Player player = AddPlayer("ann@example.com", "secret-pw");
  AWSWrapper::isCache = true;
  // The backend goes down before the call, so the live attempt fails and the request lands in the
  // cache.
  backend.Stop();
  int announced = 0;
  const int subscription = AWSWrapper::onApiCallFinished.Add([&](const auto&) { ++announced; });
  const std::string body = R"({"email": "ann@example.com","firstName": "Ann","vnid": ")" + player.vnid + R"(","gameID": "all"})";
  AWSWrapper::ApiCall(AWSRequestModel("/venners/sendcertificateemail", "", nullptr, body, "POST", true));

  // While the backend is down each replay fails and the interval doubles.
  engine::LogCapture capture;
  std::vector<float> intervals;
  float last = 0;
  // Collects each new value of currentRetryTime above its resting value of 1. Waits of 1, 2 and 4
  // seconds take about 70 frames of 0.1 seconds, so the limit of 200 only ends a run in which the
  // doubling fails.
  for (int frame = 0; frame < 200 && intervals.size() < 3; ++frame) {
    Frame(0.1f);
    const float now = AWSWrapper::instance->currentRetryTime;
    if (now != last && now > 1) intervals.push_back(now);
    last = now;
  }
  EXPECT_EQ(intervals, (std::vector<float>{2, 4, 8}));
  EXPECT_EQ(announced, 1);  // only the live attempt is announced
  EXPECT_EQ(capture.Count(" is not through"), 4);  // the live attempt and three replays

  backend.Restart();
  AWSWrapper::rootUrl = backend.address();
  // The interval has grown to 8 seconds, so this wait must outlast it before the next replay goes
  // out. The routine ends once the cache is drained.
  ASSERT_TRUE(RunUntil([&] { return !AWSWrapper::instance->cacheRoutine; }, 200, 0.1f));
  EXPECT_FLOAT_EQ(AWSWrapper::instance->currentRetryTime, 1);
  EXPECT_EQ(engine::ReadAllText(CacheFile()), "");
  // One mail in the outbox shows that the request got through once, despite its four failed
  // attempts.
  EXPECT_EQ(backend.server().store().Outbox().size(), 1u);
  EXPECT_EQ(announced, 1);
  // The handler refers to the local counter, so it must be removed before the test returns.
  AWSWrapper::onApiCallFinished.Remove(subscription);
}

}  // namespace
}  // namespace bt::testing
