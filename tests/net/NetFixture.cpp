/*
 * Each test gets a backend client reset and wired to its own backend and recorders, and its
 * destructor resets the client again. Between the two, a test sends requests and steps frames by
 * hand until their answers are in. Passwords join one process-wide set when players are added,
 * tokens when a fixture is destroyed. A global environment captures the log from before the first
 * test and searches it for that set after the last.
 */
#include "tests/net/NetFixture.h"

namespace bt::testing {
namespace {

/// Captures the log of the whole test run and checks it for secrets at the end.
class SecretFreeLog final : public ::testing::Environment {
 public:
  void SetUp() override { capture_ = std::make_unique<engine::LogCapture>(); }
  void TearDown() override {
    for (const engine::LogLine& line : capture_->Lines()) {
      for (const std::string& secret : SecretsSeen()) {
        if (secret.size() < 6) continue;  // too short to tell apart from ordinary text
        EXPECT_EQ(line.text.find(secret), std::string::npos) << "secret in log line: " << line.text;
      }
    }
    capture_.reset();
  }

 private:
  std::unique_ptr<engine::LogCapture> capture_;
};

[[maybe_unused]] ::testing::Environment* const secretFreeLog = ::testing::AddGlobalTestEnvironment(new SecretFreeLog);

}  // namespace

void ResetBackendClient() {
  ResetAccountLayer();
  Quorvell::Net::AWSWrapper::isLog = true;  // every line of the wrapper goes through the secret check
}

std::set<std::string>& SecretsSeen() {
  static std::set<std::string> secrets;
  return secrets;
}

NetTest::NetTest() {
  ResetBackendClient();
  Quorvell::Net::AWSWrapper::rootUrl = backend.address();
  Quorvell::Net::AWSWrapper::apiKey = kTestApiKey;
  Quorvell::Net::WebComms::_key = kTestApiKey;
  Quorvell::Net::WebComms::overlay = &overlay;
  Quorvell::Net::WebComms::adManager = &ads;
  Quorvell::Venmark::EventManagerBase::sender = &Quorvell::Net::WebComms::EventSender();
}

NetTest::~NetTest() {
  using Quorvell::Net::WebComms;
  // Must come before the reset: this is where the tokens still held at the end of a test are
  // recorded.
  for (const std::string* token : {&WebComms::accessToken, &WebComms::refreshToken}) {
    if (!token->empty()) SecretsSeen().insert(*token);
  }
  ResetBackendClient();
}

void NetTest::Frame(float seconds) {
  // The wait is cut to whole milliseconds: the default 1/60 s gives 16.
  world.WaitForAsyncWork(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
  world.Step(seconds);
}

bool NetTest::RunUntil(const std::function<bool()>& done, int maxFrames, float seconds) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame(seconds);
  }
  // The last frame may have met the condition, so it is checked once more.
  return done();
}

bool NetTest::RunUntilIdle(int maxFrames) {
  return RunUntil(
      [] {
        const auto* wrapper = Quorvell::Net::AWSWrapper::instance.Get();
        // With no wrapper there is no queue, so only the HTTP client's transfers count.
        return (!wrapper || (!wrapper->apiRoutine && wrapper->apiQueue.empty())) && !engine::HttpClient::Instance().Pending();
      },
      maxFrames);
}

bt::server::Player NetTest::AddPlayer(const std::string& email, const std::string& password) {
  SecretsSeen().insert(password);
  return backend.AddPlayer(email, password);
}

}  // namespace bt::testing
