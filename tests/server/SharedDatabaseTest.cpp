// Several backend processes on one PostgreSQL database: any of them answers for any player, and
// what they share stays right when they change it at the same moment or one of them dies.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <random>
#include <regex>
#include <thread>

#include "engine/http/HttpClient.h"
#include "engine/http/HttpSettings.h"
#include "server/backend/AccountStore.h"
#include "server/backend/Certificate.h"
#include "server/backend/Secrets.h"
#include "tests/support/ShellCommand.h"
#include "tests/server/BackendProcess.h"
#include "tests/server/Engines.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {
namespace {

using nlohmann::json;

class SharedDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& cluster = bt::server::ScratchPostgres::Shared();
    if (!cluster.available()) BT_SKIP_WITHOUT_POSTGRES();
    folder = std::filesystem::temp_directory_path() / ("bt-shared-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    database = cluster.NewDatabase();
    bt::server::InitSecrets();
    bt::server::EnsureSelfSignedCertificate(folder / "cert.pem", folder / "key.pem");
    engine::HttpConfig().pinnedCertificateFile = (folder / "cert.pem").string();
    store = bt::server::OpenStore(database, {});
  }
  void TearDown() override {
    engine::HttpConfig().pinnedCertificateFile.clear();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  [[nodiscard]] std::unique_ptr<BackendProcess> Process(const std::vector<std::string>& more = {}) const {
    return std::make_unique<BackendProcess>(database, folder / "cert.pem", folder / "key.pem", kTestApiKey, more);
  }
  static engine::HttpHandle StartCall(const std::string& address, const std::string& path, const json& body) {
    return engine::HttpClient::Instance().Post(address + path, body.dump(), {{"Content-Type", "application/json"}, {"x-api-key", kTestApiKey}});
  }
  /// The answer's code, 0 when there was none.
  static int CodeOf(const engine::HttpHandle& request) {
    const json body = json::parse(request->text(), nullptr, false);
    return body.is_object() && body.contains("code") ? body["code"].get<int>() : 0;
  }
  static json Call(const std::string& address, const std::string& path, const json& body) {
    const auto request = StartCall(address, path, body);
    AwaitTransfer(request);
    return json::parse(request->text(), nullptr, false);
  }

  std::filesystem::path folder;
  std::string database;
  std::unique_ptr<bt::server::AccountStore> store;
};

TEST_F(SharedDatabaseTest, EitherProcessAnswersForAPlayerWhicheverTookTheLogin) {
  (void)store->AddPlayer("ann@example.com", "secret", "Ann", "Lee", "78701");
  const auto first = Process();
  const auto second = Process();
  const json login = Call(first->address(), "/venners/login", {{"email", "ann@example.com"}, {"password", "secret"}});
  ASSERT_EQ(login["code"], 10500) << login;
  const json tokens = login["data"];
  EXPECT_EQ(Call(second->address(), "/venners/getprofile", {{"accessToken", tokens["accessToken"]}})["code"], 10600);
  EXPECT_EQ(Call(second->address(), "/venners/registergame", {{"accessToken", tokens["accessToken"]}, {"game", "quorvellgames.REPLACE"}})["code"],
            10700);
  const json events = json::array({{{"event", "bronzeBadgeChange"}, {"data", {{"bronzeBadgeCompleted", true}}}}});
  const json awarded = Call(first->address(), "/venners/event",
                            {{"accessToken", tokens["accessToken"]}, {"game", "quorvellgames.REPLACE"}, {"events", events}});
  EXPECT_EQ(awarded["data"].size(), 1u) << awarded;
  const json again = Call(second->address(), "/venners/event",
                          {{"accessToken", tokens["accessToken"]}, {"game", "quorvellgames.REPLACE"}, {"events", events}});
  EXPECT_EQ(again["data"].size(), 0u) << "the second process awarded the badge again: " << again;
  EXPECT_EQ(Call(second->address(), "/venners/refreshtoken",
                 {{"accessToken", tokens["accessToken"]}, {"refreshToken", tokens["refreshToken"]}})["code"],
            10900);
}

TEST_F(SharedDatabaseTest, ThrottleCountsFromManyConnectionsAtOnceAreAllKept) {
  // Four stores have four pools of connections, as four processes would.
  constexpr int kStores = 4, kThreadsPerStore = 8, kFailuresPerThread = 25;
  std::vector<std::unique_ptr<bt::server::ThrottleRecords>> records;
  std::vector<std::unique_ptr<bt::server::AccountStore>> stores;
  for (int i = 0; i < kStores; ++i) {
    stores.push_back(bt::server::OpenStore(database, {}));
    records.push_back(stores.back()->MakeThrottleRecords());
  }
  std::barrier start(kStores * kThreadsPerStore);
  std::vector<std::thread> threads;
  for (int i = 0; i < kStores * kThreadsPerStore; ++i) {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      for (int n = 0; n < kFailuresPerThread; ++n) {
        records[i % kStores]->Change(bt::server::ThrottleKind::Client, "203.0.113.9", [](bt::server::ThrottleRecord& r) { ++r.failures; });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  int counted = 0;
  records[0]->Change(bt::server::ThrottleKind::Client, "203.0.113.9", [&](bt::server::ThrottleRecord& r) { counted = r.failures; });
  EXPECT_EQ(counted, kStores * kThreadsPerStore * kFailuresPerThread);
}

TEST_F(SharedDatabaseTest, OneAddressSignedUpAtOnceFromTwoProcessesMakesOneAccount) {
  const auto first = Process();
  const auto second = Process();
  const std::regex tokenField(R"re(name="formToken" type="hidden" value="([^"]+)")re");
  auto formToken = [&](const std::string& address) {
    const auto page = engine::HttpClient::Instance().Get(address + "/signup/");
    AwaitTransfer(page);
    std::smatch found;
    const std::string text = page->text();
    return std::regex_search(text, found, tokenField) ? found[1].str() : std::string();
  };
  // Fewer rounds than the client's free failures, so every taken address is answered as such.
  for (int round = 0; round < 6; ++round) {
    const std::string body = "formToken=%s&email=player" + std::to_string(round) +
                             "%40example.com&password=battery+staple&firstName=Bob&lastName=Ray&zip=";
    std::vector<engine::HttpHandle> posts;
    for (const BackendProcess* process : {first.get(), second.get()}) {
      const std::string filled = std::regex_replace(body, std::regex("%s"), formToken(process->address()));
      posts.push_back(engine::HttpClient::Instance().Post(process->address() + "/signup/", filled,
                                                          {{"Content-Type", "application/x-www-form-urlencoded"}}));
    }
    std::vector<long> statuses;
    for (const auto& post : posts) {
      AwaitTransfer(post);
      statuses.push_back(post->statusCode());
    }
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<long>{200, 409})) << "round " << round;
  }
}

TEST_F(SharedDatabaseTest, ARefreshRacingTheEndOfItsSessionNeverOutlivesIt) {
  // A changed password ends the player's sessions: the backend's sign-out of every device.
  const auto player = store->AddPlayer("ann@example.com", "secret", "Ann", "Lee", "78701");
  const auto other = bt::server::OpenStore(database, {});
  constexpr std::int64_t kNow = 1'800'000'000;
  for (int round = 0; round < 10; ++round) {
    const bt::server::TokenPair tokens = store->IssueTokens(player.id, kNow);
    // The client refreshes again and again until the password has changed from another connection.
    std::atomic<int> refreshes = 0;
    std::atomic<bool> signedOut = false;
    std::thread client([&] {
      bt::server::TokenPair extended;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!signedOut && std::chrono::steady_clock::now() < deadline) {
        (void)store->Refresh(tokens.accessToken, tokens.refreshToken, kNow, extended);
        ++refreshes;
      }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (refreshes < 3 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    other->SetPassword(player.id, "secret");
    signedOut = true;
    client.join();
    bt::server::TokenPair extended;
    EXPECT_FALSE(other->PlayerOfAccessToken(tokens.accessToken, kNow)) << "round " << round;
    EXPECT_EQ(other->Refresh(tokens.accessToken, tokens.refreshToken, kNow, extended), bt::server::RefreshOutcome::UnknownRefreshToken)
        << "round " << round;
  }
}

TEST_F(SharedDatabaseTest, KillingOneProcessMidWriteLosesNoAcknowledgedWriteAndTheOtherAnswers) {
  const auto player = store->AddPlayer("ann@example.com", "secret", "Ann", "Lee", "78701");
  auto victim = Process();
  const auto survivor = Process();
  const json login = Call(victim->address(), "/venners/login", {{"email", "ann@example.com"}, {"password", "secret"}});
  ASSERT_EQ(login["code"], 10500) << login;
  // Certificate mails in flight, eight at a time, until some are acknowledged; then the kill.
  constexpr int kInFlight = 8, kAcknowledgedBeforeKill = 30;
  std::vector<std::pair<std::string, engine::HttpHandle>> writes;
  std::vector<std::string> acknowledged;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool killed = false;
  for (int next = 0; std::chrono::steady_clock::now() < deadline;) {
    while (!killed && writes.size() < kInFlight) {
      const std::string name = "Writer" + std::to_string(next++);
      writes.emplace_back(name, StartCall(victim->address(), "/venners/sendcertificateemail",
                                          {{"email", "ann@example.com"}, {"firstName", name}, {"vnid", player.vnid}, {"gameID", "all"}}));
    }
    engine::HttpClient::Instance().WaitForProgress(std::chrono::milliseconds(50));
    engine::HttpClient::Instance().Poll();
    std::erase_if(writes, [&](const auto& write) {
      if (!write.second->isDone()) return false;
      if (CodeOf(write.second) == 12200) acknowledged.push_back(write.first);
      return true;
    });
    if (!killed && acknowledged.size() >= kAcknowledgedBeforeKill) {
      victim->Kill();
      killed = true;
    }
    if (killed && writes.empty()) break;
  }
  ASSERT_TRUE(killed) << "only " << acknowledged.size() << " writes were acknowledged in time";
  ASSERT_TRUE(writes.empty()) << "writes to the killed process never ended";
  std::string outbox;
  for (const auto& mail : store->Outbox()) outbox += mail.body + "\n";
  for (const std::string& name : acknowledged) EXPECT_NE(outbox.find("Dear " + name + ","), std::string::npos) << name << " was lost";
  EXPECT_EQ(Call(survivor->address(), "/venners/getprofile", {{"accessToken", login["data"]["accessToken"]}})["code"], 10600);
}

TEST_F(SharedDatabaseTest, HealthSaysWhetherTheDatabaseAnswers) {
  const auto process = Process();
  auto health = [&] {
    const auto request = engine::HttpClient::Instance().Get(process->address() + "/healthz");
    AwaitTransfer(request);
    return std::make_pair(request->statusCode(), json::parse(request->text(), nullptr, false));
  };
  const auto up = health();
  EXPECT_EQ(up.first, 200);
  EXPECT_EQ(up.second, (json{{"status", "ok"}, {"database", "postgresql"}, {"schemaVersion", store->SchemaVersion()}}));

  auto& cluster = bt::server::ScratchPostgres::Shared();
  const std::string name = bt::server::ScratchPostgres::NameOf(database);
  ASSERT_TRUE(cluster.Sql("postgres", "ALTER DATABASE " + name + " ALLOW_CONNECTIONS false"));
  ASSERT_TRUE(cluster.Sql("postgres", "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + name + "'"));
  const auto down = health();
  EXPECT_EQ(down.first, 503);
  EXPECT_EQ(down.second, (json{{"status", "unavailable"}, {"database", "postgresql"}}));

  // The process comes back by itself once the database does.
  ASSERT_TRUE(cluster.Sql("postgres", "ALTER DATABASE " + name + " ALLOW_CONNECTIONS true"));
  EXPECT_EQ(health().first, 200);
}

TEST_F(SharedDatabaseTest, BehindAProxyTheLinksStartWithThePublicAddress) {
  const auto process = Process({"--public-address", "https://play.example.com"});
  const json ad = Call(process->address(), "/venners/getad", {{"game", "quorvellgames.REPLACE"}, {"adid", "MainMenuAd1"}, {"zip", "78701"}});
  EXPECT_EQ(ad["data"]["URL"], "https://play.example.com/pictures/ads/MainMenuAd1/main.png") << ad;
  EXPECT_EQ(ad["data"]["SponsorURL"], "https://play.example.com/sponsors/steelworks") << ad;
}

TEST_F(SharedDatabaseTest, TheMaintenanceCommandsWorkOnTheDatabaseOfItsUrl) {
  const auto run = [](const std::string& arguments) { return RunShellCommand(std::string(BT_BACKEND_EXE) + " " + arguments); };
  const auto added = run("--database " + database + " add-user bob@example.com hunter22 --first Bob --last Ray --zip 78701");
  ASSERT_EQ(added.exitCode, 0) << added.output;
  EXPECT_TRUE(store->FindPlayerByEmail("bob@example.com"));
  store->QueueMail("bob@example.com", "Your certificate", "Dear Bob", 1);
  const auto outbox = run("--database " + database + " list-outbox");
  EXPECT_EQ(outbox.exitCode, 0);
  EXPECT_NE(outbox.output.find("Dear Bob"), std::string::npos) << outbox.output;
  const auto both = run("--db " + (folder / "other.db").string() + " --database " + database + " list-outbox");
  EXPECT_NE(both.exitCode, 0);
  EXPECT_NE(both.output.find("excludes"), std::string::npos) << both.output;
}

}  // namespace
}  // namespace bt::testing
