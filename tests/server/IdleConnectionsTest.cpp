// Idle connections must not hold up the callers that do send requests.
#include "tests/server/IdleConnections.h"
#include "tests/server/ServerTestSupport.h"

namespace bt::testing {
namespace {

class IdleConnectionsTest : public BackendTest {};

TEST_P(IdleConnectionsTest, ALoginIsAnsweredWhileSixtyFourIdleConnectionsAreOpen) {
  backend.AddPlayer("ann@example.com", "secret");
  const IdleConnections idle(backend.server().port(), 64);
  auto request = engine::HttpClient::Instance().Post(backend.address() + "/venners/login",
                                                     R"({"email": "ann@example.com", "password": "secret"})",
                                                     {{"Content-Type", "application/json"}, {"x-api-key", kTestApiKey}});
  // Generous: an answer queued behind the idle connections' handshake time-outs takes 20 s or more.
  AwaitTransfer(request, std::chrono::seconds(10));
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(nlohmann::json::parse(request->text(), nullptr, false).value("code", 0), 10500) << request->text();
}

INSTANTIATE_TEST_SUITE_P(Engines, IdleConnectionsTest, kEngines, EngineName);

}  // namespace
}  // namespace bt::testing
