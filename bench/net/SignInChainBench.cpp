// The four-request sign-in chain (login, profile, registration, badge event) against the local
// backend: through the request queue and the frame loop, and with plain libcurl for comparison.
// Argument 1 runs the whole chain; 0 runs the three calls after the login with a token from one
// earlier login, so that the backend's password hashing does not hide the client's own cost.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/http/HttpSettings.h"
#include "engine/services/Services.h"
#include "server/backend/BackendServer.h"
#include "src/net/AWSWrapper.h"
#include "src/net/JsonBody.h"

namespace {

using Quorvell::Net::AWSRequestModel;
using Quorvell::Net::AWSResponseModel;
using Quorvell::Net::AWSWrapper;
using Quorvell::Net::JsonBody;

constexpr const char* kApiKey = "BenchKey0123456789abcdefghijABCDEFGHIJ01";
constexpr const char* kEvents =
    R"("events":[{"event":"bronzeBadgeChange","data": {"bronzeBadgeCompleted":false}}])";

/// One backend with one player for the whole run.
struct Backend {
  std::filesystem::path folder;
  std::unique_ptr<bt::server::BackendServer> server;

  Backend() {
    folder = std::filesystem::temp_directory_path() / ("bt-bench-" + std::to_string(std::random_device{}()));
    bt::server::BackendOptions options;
    options.database = folder / "accounts.db";
    options.apiKey = kApiKey;
    server = std::make_unique<bt::server::BackendServer>(options);
    server->Start();
    server->store().AddPlayer("bench@example.com", "bench-password", "Ben", "Chmark", "78701");
    engine::HttpConfig().pinnedCertificateFile = server->certificateFile().string();
  }
  ~Backend() {
    server.reset();
    std::filesystem::remove_all(folder);
  }
};

Backend& SharedBackend() {
  static Backend backend;
  return backend;
}

std::string LoginBody() { return JsonBody().Member("email", "bench@example.com").Member("password", "bench-password").Text(); }
std::string ProfileBody(const std::string& token) { return JsonBody().Member("accessToken", token).Text(); }
std::string RegisterBody(const std::string& token) {
  return JsonBody().Member("accessToken", token).Member("game", "quorvellgames.REPLACE").Text();
}
std::string EventBody(const std::string& token) {
  return JsonBody().Member("accessToken", token).Member("game", "quorvellgames.REPLACE").Raw(kEvents).Text();
}

std::string AccessTokenOf(const std::string& loginAnswer) {
  return nlohmann::json::parse(loginAnswer)["data"]["accessToken"].get<std::string>();
}

/// Plain libcurl: one easy handle reused for the four blocking requests.
class PlainCurl {
 public:
  explicit PlainCurl(const std::string& pinnedCertificate) : easy_(curl_easy_init()) {
    curl_easy_setopt(easy_, CURLOPT_CAINFO, pinnedCertificate.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
      static_cast<std::string*>(out)->append(data, size * count);
      return size * count;
    });
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &answer_);
    headers_ = curl_slist_append(headers_, "Content-Type: application/json");
    headers_ = curl_slist_append(headers_, (std::string("x-api-key: ") + kApiKey).c_str());
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }
  ~PlainCurl() {
    curl_slist_free_all(headers_);
    curl_easy_cleanup(easy_);
  }
  /// POSTs `body` and returns the answer; empty on failure.
  std::string Post(const std::string& url, const std::string& body) {
    answer_.clear();
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.c_str());
    long status = 0;
    if (curl_easy_perform(easy_) != CURLE_OK) return {};
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status == 200 ? answer_ : std::string();
  }
  /// Logs the bench player in and returns the access token.
  std::string LogIn(const std::string& root) { return AccessTokenOf(Post(root + "/venners/login", LoginBody())); }

 private:
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::string answer_;
};

void SignInChainThroughTheQueue(benchmark::State& state) {
  Backend& backend = SharedBackend();
  engine::ScopedTestServices services;
  engine::Log::SetPrinting(false);
  engine::World world;
  AWSWrapper::rootUrl = backend.server->address();
  AWSWrapper::apiKey = kApiKey;
  AWSWrapper::isLog = false;

  int finished = 0;
  bool failed = false;
  std::string access;
  const int subscription = AWSWrapper::onApiCallFinished.Add([&](const AWSResponseModel& response) {
    failed = failed || response.GetStatusCode() != 200;
    ++finished;
    // Each answer queues the next call, as the sign-in chain does.
    if (finished == 1) access = failed ? std::string() : AccessTokenOf(response.apiResponse);
    if (finished == 1) AWSWrapper::ApiCall(AWSRequestModel("/venners/getprofile", "", nullptr, ProfileBody(access)));
    if (finished == 2) AWSWrapper::ApiCall(AWSRequestModel("/venners/registergame", "", nullptr, RegisterBody(access)));
    if (finished == 3) AWSWrapper::ApiCall(AWSRequestModel("/venners/event", "", nullptr, EventBody(access)));
  });
  const bool withLogin = state.range(0) == 1;
  const std::string earlierToken = PlainCurl(backend.server->certificateFile().string()).LogIn(backend.server->address());
  for (auto _ : state) {
    if (withLogin) {
      finished = 0;
      AWSWrapper::ApiCall(AWSRequestModel("/venners/login", "", nullptr, LoginBody()));
    } else {
      finished = 1;
      access = earlierToken;
      AWSWrapper::ApiCall(AWSRequestModel("/venners/getprofile", "", nullptr, ProfileBody(access)));
    }
    while (finished < 4) {
      // A headless frame: wait up to one frame of wall time for the transfer, then step.
      world.WaitForAsyncWork(std::chrono::milliseconds(16));
      world.Step(1.0f / 60);
    }
  }
  AWSWrapper::onApiCallFinished.Remove(subscription);
  engine::Log::SetPrinting(true);
  if (failed) state.SkipWithError("a request of the chain failed");
}

void SignInChainWithPlainCurl(benchmark::State& state) {
  Backend& backend = SharedBackend();
  PlainCurl curl(backend.server->certificateFile().string());
  const std::string root = backend.server->address();
  bool failed = false;
  const bool withLogin = state.range(0) == 1;
  const std::string earlierToken = curl.LogIn(root);
  for (auto _ : state) {
    const std::string login = withLogin ? curl.Post(root + "/venners/login", LoginBody()) : std::string();
    if (withLogin && login.empty()) {
      failed = true;
      break;
    }
    const std::string access = withLogin ? AccessTokenOf(login) : earlierToken;
    failed = failed || curl.Post(root + "/venners/getprofile", ProfileBody(access)).empty();
    failed = failed || curl.Post(root + "/venners/registergame", RegisterBody(access)).empty();
    failed = failed || curl.Post(root + "/venners/event", EventBody(access)).empty();
  }
  if (failed) state.SkipWithError("a request of the chain failed");
}

BENCHMARK(SignInChainThroughTheQueue)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SignInChainWithPlainCurl)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
