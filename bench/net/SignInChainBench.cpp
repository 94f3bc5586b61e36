// The four-request sign-in chain (login, profile, registration, badge event) against the local
// backend: through the request queue and the frame loop, and with plain libcurl for comparison.
// Argument 1 runs the whole chain; 0 runs the three calls after the login with a token from one
// earlier login, so that the backend's password hashing does not hide the client's own cost.
#include <benchmark/benchmark.h>

#include "bench/net/BenchBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "src/net/AWSWrapper.h"

namespace {

using Quorvell::Net::AWSRequestModel;
using Quorvell::Net::AWSResponseModel;
using Quorvell::Net::AWSWrapper;
using namespace bt::bench;

constexpr const char* kEvents =
    R"("events":[{"event":"bronzeBadgeChange","data": {"bronzeBadgeCompleted":false}}])";

std::string RegisterBody(const std::string& token) {
  return JsonBody().Member("accessToken", token).Member("game", "quorvellgames.REPLACE").Text();
}
std::string EventBody(const std::string& token) {
  return JsonBody().Member("accessToken", token).Member("game", "quorvellgames.REPLACE").Raw(kEvents).Text();
}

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
