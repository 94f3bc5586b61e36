// The local backend under load over loopback: 20 clients, each on its own kept-alive connection,
// make a fixed mix of logins and profile calls while 64 idle connections stay open. One pass,
// then it stops; reports the calls' latency percentiles (milliseconds) and the failed calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/net/BenchBackend.h"
#include "tests/server/IdleConnections.h"

namespace {

using namespace bt::bench;

constexpr int kClients = 20;
constexpr int kIdleConnections = 64;
/// Per client: a login, then four profile calls with its token, twice.
constexpr int kCallsPerClient = 10;
constexpr int kProfilesPerLogin = 4;

/// One client's calls; latencies in milliseconds.
void RunClient(const std::string& root, const std::string& certificate, std::vector<double>& latencies, std::atomic<int>& errors) {
  PlainCurl curl(certificate);
  std::string token;
  for (int call = 0; call < kCallsPerClient; ++call) {
    const bool login = call % (kProfilesPerLogin + 1) == 0;
    const auto start = std::chrono::steady_clock::now();
    const std::string answer = login ? curl.Post(root + "/venners/login", LoginBody())
                                     : curl.Post(root + "/venners/getprofile", ProfileBody(token));
    latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    const nlohmann::json body = nlohmann::json::parse(answer, nullptr, false);
    if (!body.is_object() || body.value("code", 0) != (login ? 10500 : 10600)) {
      ++errors;
      continue;
    }
    if (login) token = body["data"]["accessToken"];
  }
}

double Percentile(const std::vector<double>& sorted, double fraction) {
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
}

void LoginsAndProfilesBesideIdleConnections(benchmark::State& state) {
  Backend& backend = SharedBackend();
  const std::string root = backend.server->address();
  const std::string certificate = backend.server->certificateFile().string();
  std::vector<double> all;
  std::atomic<int> errors = 0;
  for (auto _ : state) {
    const bt::testing::IdleConnections idle(backend.server->port(), kIdleConnections);
    std::vector<std::vector<double>> latencies(kClients);
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
      clients.emplace_back([&, i] { RunClient(root, certificate, latencies[static_cast<std::size_t>(i)], errors); });
    }
    for (std::thread& client : clients) client.join();
    for (const auto& one : latencies) all.insert(all.end(), one.begin(), one.end());
  }
  std::sort(all.begin(), all.end());
  state.counters["p50_ms"] = Percentile(all, 0.50);
  state.counters["p90_ms"] = Percentile(all, 0.90);
  state.counters["p99_ms"] = Percentile(all, 0.99);
  state.counters["max_ms"] = all.back();
  state.counters["calls"] = static_cast<double>(all.size());
  state.counters["errors"] = errors.load();
  if (errors > 0) state.SkipWithError("some calls failed");
}

// One pass: the figures are the percentiles, not the pass's own time.
BENCHMARK(LoginsAndProfilesBesideIdleConnections)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
