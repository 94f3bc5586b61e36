// Several backend processes on one PostgreSQL database under a mixed load over loopback, against
// one process on SQLite. Each phase starts its own processes on a fresh database, lets 32 client
// threads (each on its own kept-alive connection to one process, as a load balancer would spread
// them) run a fixed mix of calls until a few seconds have passed or each has done its cycles, and
// reports throughput, latency percentiles and failed calls. Eight processes show where it stops.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <regex>
#include <thread>
#include <vector>

#include "server/backend/AccountStore.h"
#include "server/backend/Certificate.h"
#include "server/backend/Secrets.h"
#include "server/scratchdb/ScratchPostgres.h"
#include "tests/server/BackendProcess.h"

namespace {

using nlohmann::json;

constexpr const char* kApiKey = "BenchKey0123456789abcdefghijABCDEFGHIJ01";
constexpr int kClients = 32;
constexpr int kMaxCyclesPerClient = 200;
constexpr auto kPhaseLength = std::chrono::seconds(6);
constexpr const char* kPassword = "bench-password";

/// One client's connection: JSON calls and the sign-up form, over one easy handle.
class Client {
 public:
  Client(const std::string& root, const std::string& certificate) : root_(root), easy_(curl_easy_init()) {
    curl_easy_setopt(easy_, CURLOPT_CAINFO, certificate.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
      static_cast<std::string*>(out)->append(data, size * count);
      return size * count;
    });
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &answer_);
    json_ = curl_slist_append(json_, "Content-Type: application/json");
    json_ = curl_slist_append(json_, (std::string("x-api-key: ") + kApiKey).c_str());
    json_ = curl_slist_append(json_, "Expect:");
    form_ = curl_slist_append(form_, "Content-Type: application/x-www-form-urlencoded");
    form_ = curl_slist_append(form_, "Expect:");
  }
  ~Client() {
    curl_slist_free_all(json_);
    curl_slist_free_all(form_);
    curl_easy_cleanup(easy_);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  /// The answer of a call, null when it failed on the way.
  json Call(const std::string& path, const json& body) {
    const std::string text = body.dump();
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, json_);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, text.c_str());
    return Perform(path) == 200 ? json::parse(answer_, nullptr, false) : json();
  }
  /// Fetches the sign-up form and posts it for a new account; true when it was made.
  bool SignUp(const std::string& email) {
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    if (Perform("/signup/") != 200) return false;
    static const std::regex tokenField(R"re(name="formToken" type="hidden" value="([^"]+)")re");
    std::smatch found;
    if (!std::regex_search(answer_, found, tokenField)) return false;
    const std::string body = "formToken=" + found[1].str() + "&email=" + email + "&password=battery+staple&firstName=B&lastName=C&zip=";
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, form_);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.c_str());
    return Perform("/signup/") == 200;
  }

 private:
  long Perform(const std::string& path) {
    answer_.clear();
    curl_easy_setopt(easy_, CURLOPT_URL, (root_ + path).c_str());
    long status = 0;
    if (curl_easy_perform(easy_) != CURLE_OK) return 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  std::string root_;
  CURL* easy_;
  curl_slist* json_ = nullptr;
  curl_slist* form_ = nullptr;
  std::string answer_;
};

/// What one client measured.
struct Tally {
  std::vector<double> latencies;  // milliseconds
  int logins = 0;
  int errors = 0;
};

/// Times `call` and counts it; `ok` says whether its answer was the expected one.
template <class Call>
void Measure(Tally& tally, Call&& call) {
  const auto start = std::chrono::steady_clock::now();
  const bool ok = call();
  tally.latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  if (!ok) ++tally.errors;
}

int CodeOf(const json& answer) { return answer.is_object() ? answer.value("code", 0) : 0; }

/// One client's cycles: a login, a refresh, two profile reads, a game registered with a badge
/// event that awards bronze, two ad reads, and every fourth cycle a sign-up through the form.
void RunClient(Client& client, int index, std::chrono::steady_clock::time_point deadline, Tally& tally) {
  const std::string email = "player" + std::to_string(index) + "@example.com";
  for (int cycle = 0; cycle < kMaxCyclesPerClient && std::chrono::steady_clock::now() < deadline; ++cycle) {
    json tokens;
    Measure(tally, [&] {
      const json login = client.Call("/venners/login", {{"email", email}, {"password", kPassword}});
      if (CodeOf(login) != 10500) return false;
      tokens = login["data"];
      ++tally.logins;
      return true;
    });
    if (tokens.is_null()) continue;
    const json access = tokens["accessToken"];
    Measure(tally, [&] {
      return CodeOf(client.Call("/venners/refreshtoken", {{"accessToken", access}, {"refreshToken", tokens["refreshToken"]}})) == 10900;
    });
    for (int i = 0; i < 2; ++i) {
      Measure(tally, [&] { return CodeOf(client.Call("/venners/getprofile", {{"accessToken", access}})) == 10600; });
    }
    const std::string game = "quorvellgames.bench" + std::to_string(cycle);
    Measure(tally, [&] { return CodeOf(client.Call("/venners/registergame", {{"accessToken", access}, {"game", game}})) == 10700; });
    Measure(tally, [&] {
      const json events = json::array({{{"event", "bronzeBadgeChange"}, {"data", {{"bronzeBadgeCompleted", true}}}}});
      const json answer = client.Call("/venners/event", {{"accessToken", access}, {"game", game}, {"events", events}});
      return CodeOf(answer) == 10800 && answer["data"].size() == 1;
    });
    for (const char* ad : {"MainMenuAd1", "FullScreenAd1"}) {
      Measure(tally, [&] { return CodeOf(client.Call("/venners/getad", {{"game", game}, {"adid", ad}, {"zip", "78701"}})) == 12300; });
    }
    if (cycle % 4 == 0) {
      Measure(tally, [&] { return client.SignUp("new" + std::to_string(index) + "x" + std::to_string(cycle) + "%40example.com"); });
    }
  }
}

double Percentile(const std::vector<double>& sorted, double fraction) {
  return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
}

/// `state.range(0)` backend processes on a fresh database of the engine.
void MixedLoad(benchmark::State& state, bool postgres) {
  const int processes = static_cast<int>(state.range(0));
  auto& cluster = bt::server::ScratchPostgres::Shared();
  if (postgres && !cluster.available()) return state.SkipWithError(("PostgreSQL is not available: " + cluster.reason()).c_str());
  const auto folder = std::filesystem::temp_directory_path() / ("bt-scaling-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const std::string database = postgres ? cluster.NewDatabase() : "sqlite:" + (folder / "accounts.db").string();
  bt::server::InitSecrets();
  bt::server::EnsureSelfSignedCertificate(folder / "cert.pem", folder / "key.pem");
  {
    const auto store = bt::server::OpenStore(database, {});
    for (int i = 0; i < kClients; ++i) (void)store->AddPlayer("player" + std::to_string(i) + "@example.com", kPassword, "B", "C", "78701");
  }
  std::vector<Tally> tallies(kClients);
  double seconds = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<bt::testing::BackendProcess>> backends;
    for (int i = 0; i < processes; ++i) {
      backends.push_back(std::make_unique<bt::testing::BackendProcess>(database, folder / "cert.pem", folder / "key.pem", kApiKey));
    }
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < kClients; ++i) {
      clients.push_back(std::make_unique<Client>(backends[static_cast<std::size_t>(i % processes)]->address(), (folder / "cert.pem").string()));
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
      threads.emplace_back([&, i] { RunClient(*clients[static_cast<std::size_t>(i)], i, start + kPhaseLength, tallies[static_cast<std::size_t>(i)]); });
    }
    for (auto& thread : threads) thread.join();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::vector<double> all;
  int logins = 0, errors = 0;
  for (const Tally& tally : tallies) {
    all.insert(all.end(), tally.latencies.begin(), tally.latencies.end());
    logins += tally.logins;
    errors += tally.errors;
  }
  std::sort(all.begin(), all.end());
  state.counters["processes"] = processes;
  state.counters["calls_per_s"] = static_cast<double>(all.size()) / seconds;
  state.counters["logins_per_s"] = logins / seconds;
  state.counters["p50_ms"] = Percentile(all, 0.50);
  state.counters["p99_ms"] = Percentile(all, 0.99);
  state.counters["calls"] = static_cast<double>(all.size());
  state.counters["errors"] = errors;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void MixedLoadOnPostgres(benchmark::State& state) { MixedLoad(state, true); }
void MixedLoadOnSqlite(benchmark::State& state) { MixedLoad(state, false); }

// One pass per phase, each a fixed length: the figures are the counters, not the pass's time.
BENCHMARK(MixedLoadOnPostgres)->ArgName("processes")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(MixedLoadOnSqlite)->ArgName("processes")->Arg(1)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
