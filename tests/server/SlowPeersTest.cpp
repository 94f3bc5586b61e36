// Peers that trickle their requests cannot keep everyone else out: each request has a whole
// deadline, and once the workers are taken the reserved ones answer sign-ins and send the rest away.
#include "tests/server/SlowPeers.h"
#include "tests/server/TestBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>

#include "tests/server/LoopbackSocket.h"

namespace bt::testing {
namespace {

using Clock = std::chrono::steady_clock;

/// Waits for `request` until `limit` passes; true when it is done.
bool AwaitWithin(const engine::HttpHandle& request, std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!request->isDone() && Clock::now() < deadline) {
    engine::HttpClient::Instance().WaitForProgress(std::chrono::milliseconds(100));
    engine::HttpClient::Instance().Poll();
  }
  return request->isDone();
}

TEST(SlowPeersTest, ASignInIsAnsweredAndOtherCallsAreToldBusyBesideMoreSlowPeersThanWorkers) {
  // A request deadline far beyond the test's own: only the reserved workers can answer here.
  TestBackend backend([](bt::server::BackendOptions& options) { options.transport.request = std::chrono::minutes(2); });
  backend.AddPlayer("ann@example.com", "secret1234");
  const bt::server::BackendOptions defaults;
  const SlowPeers peers(backend.server().port(), 140, std::chrono::seconds(2));
  ASSERT_GE(peers.connected(), defaults.workers) << "the peers hold every unreserved worker";

  const auto start = Clock::now();
  auto login = engine::HttpClient::Instance().Post(backend.address() + "/venners/login",
                                                   R"({"email": "ann@example.com", "password": "secret1234"})",
                                                   {{"Content-Type", "application/json"}, {"x-api-key", kTestApiKey}});
  ASSERT_TRUE(AwaitWithin(login, std::chrono::seconds(20))) << "no login answer within 20 s";
  const auto loginTime = std::chrono::duration<double>(Clock::now() - start).count();
  const nlohmann::json answer = nlohmann::json::parse(login->text(), nullptr, false);
  EXPECT_TRUE(answer.is_object() && answer.value("code", 0) == 10500) << login->error() << login->text();
  RecordProperty("loginSecondsBeside140SlowPeers", std::to_string(loginTime));

  // The sign-in goes on to the profile.
  const std::string token = answer.is_object() ? answer["data"].value("accessToken", "") : "";
  auto profile = engine::HttpClient::Instance().Post(backend.address() + "/venners/getprofile",
                                                     nlohmann::json{{"accessToken", token}}.dump(),
                                                     {{"Content-Type", "application/json"}, {"x-api-key", kTestApiKey}});
  ASSERT_TRUE(AwaitWithin(profile, std::chrono::seconds(20))) << "no profile answer within 20 s";
  EXPECT_EQ(nlohmann::json::parse(profile->text(), nullptr, false).value("code", 0), 10600) << profile->text();

  // Sent away before their bodies are read, a large one included, and still told so.
  const std::string event = nlohmann::json{{"accessToken", token}, {"game", std::string(60'000, 'g')}}.dump();
  for (auto busy : {engine::HttpClient::Instance().Get(backend.address() + "/games"),
                    engine::HttpClient::Instance().Post(backend.address() + "/venners/event", event,
                                                        {{"Content-Type", "application/json"}, {"x-api-key", kTestApiKey}})}) {
    ASSERT_TRUE(AwaitWithin(busy, std::chrono::seconds(20))) << "no answer within 20 s";
    EXPECT_EQ(busy->statusCode(), 503) << busy->url() << ": " << busy->error() << busy->text();
    EXPECT_TRUE(busy->responseHeaders().contains("Retry-After")) << busy->url();
  }
}

TEST(SlowPeersTest, APeerThatTricklesItsHeadersIsCutOffAtTheRequestDeadline) {
  TestBackend backend([](bt::server::BackendOptions& options) { options.transport.request = std::chrono::seconds(1); });
  TlsClient peer(backend.server().port());
  ASSERT_TRUE(peer.connected());
  const std::string header = "GET /games HTTP/1.1\r\nHost: localhost\r\nX-Slow: " + std::string(1000, 'a');
  const auto start = Clock::now();
  // A byte every 100 ms, far inside any time-out between reads; the reads in between end early
  // when the server answers or hangs up.
  for (std::size_t sent = 0; sent < header.size() && !peer.closedByServer() && Clock::now() - start < std::chrono::seconds(20);
       ++sent) {
    (void)peer.Write(header.substr(sent, 1));
    (void)peer.ReadUntil([](const std::string& text) { return !text.empty(); }, std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(peer.closedByServer()) << "still connected after 20 s of trickling";
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(10)) << "cut off long after the 1 s deadline";
}

TEST(SlowPeersTest, APeerThatTricklesItsHandshakeIsCutOffAtTheRequestDeadline) {
  TestBackend backend([](bt::server::BackendOptions& options) { options.transport.request = std::chrono::seconds(1); });
  const int peer = ConnectToLoopback(backend.server().port());
  ASSERT_GE(peer, 0);
  // The head of a TLS handshake record of 16,000 bytes, whose body then comes a byte at a time.
  const unsigned char recordHead[] = {0x16, 0x03, 0x01, 0x3e, 0x80};
  ASSERT_EQ(send(peer, recordHead, sizeof recordHead, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof recordHead));
  const auto start = Clock::now();
  bool cut = false;
  while (!cut && Clock::now() - start < std::chrono::seconds(20)) {
    const char byte = 0;
    cut = send(peer, &byte, 1, MSG_NOSIGNAL) != 1;
    // Anything from the server now, or its hanging up, ends the handshake.
    pollfd entry{peer, POLLIN, 0};
    cut = cut || poll(&entry, 1, 100) > 0;
  }
  close(peer);
  ASSERT_TRUE(cut) << "still shaking hands after 20 s of trickling";
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(10)) << "cut off long after the 1 s deadline";
}

}  // namespace
}  // namespace bt::testing
