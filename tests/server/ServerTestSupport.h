#pragma once
// Calls to the test backend through the engine's HTTP client, answered as parsed JSON.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "tests/server/Engines.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {

/// What came back from one call.
struct Reply {
  long status = 0;
  std::string error;
  std::string text;
  nlohmann::json body;  // null when the text is not JSON
  [[nodiscard]] int code() const { return body.is_object() && body.contains("code") ? body["code"].get<int>() : 0; }
  [[nodiscard]] const nlohmann::json& data() const { return body.at("data"); }
};

/// A test over a real backend, run once per database engine (INSTANTIATE_TEST_SUITE_P with
/// kEngines); skipped, with the reason, where PostgreSQL cannot start.
class BackendTest : public ::testing::TestWithParam<Engine> {
 protected:
  TestBackend backend{FreshDatabase(GetParam())};

  void SetUp() final {
    if (!backend.running()) BT_SKIP_WITHOUT_POSTGRES();
    Prepare();
  }
  /// The fixture's own set-up, once the backend runs.
  virtual void Prepare() {}

  Reply Send(const std::string& path, const std::string& text, bool withKey = true) {
    std::map<std::string, std::string> headers{{"Content-Type", "application/json"}};
    if (withKey) headers["x-api-key"] = kTestApiKey;
    auto request = engine::HttpClient::Instance().Post(backend.address() + path, text, headers);
    AwaitTransfer(request);
    return Read(request);
  }
  Reply Post(const std::string& path, const nlohmann::json& body, bool withKey = true) { return Send(path, body.dump(), withKey); }
  Reply Get(const std::string& pathAndQuery) {
    auto request = engine::HttpClient::Instance().Get(backend.address() + pathAndQuery);
    AwaitTransfer(request);
    return Read(request);
  }

  /// Logs in and returns the login answer's data.
  nlohmann::json LogIn(const std::string& email, const std::string& password) {
    const Reply reply = Post("/venners/login", {{"email", email}, {"password", password}});
    EXPECT_EQ(reply.code(), 10500) << reply.text;
    return reply.data();
  }

 private:
  static Reply Read(const engine::HttpHandle& request) {
    return {request->statusCode(), request->error(), request->text(), nlohmann::json::parse(request->text(), nullptr, false, true)};
  }
};

}  // namespace bt::testing
