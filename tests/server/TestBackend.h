#pragma once
// A real backend for tests: its own temporary folder, a free loopback port, a clock the test moves,
// and the HTTP client pinned to its self-signed certificate; over a SQLite file or a given database.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/http/HttpClient.h"
#include "engine/http/HttpSettings.h"
#include "server/backend/BackendServer.h"
#include "server/backend/Database.h"
#include "tests/support/AwaitCondition.h"

namespace bt::testing {

inline constexpr const char* kTestApiKey = "c4ziN6O2Z8MppkcVDQuVHtUzoLdyadAzuOkCuFFl";

class TestBackend {
 public:
  /// Over `database` (a URL for OpenStore), "" for a SQLite file of its own; nothing when the
  /// database's engine cannot run here. `adjust` changes the options before the server starts
  /// (worker counts, deadlines).
  explicit TestBackend(const std::optional<std::string>& database = std::string(),
                       std::function<void(bt::server::BackendOptions&)> adjust = {})
      : folder_(FreshFolder()), adjust_(std::move(adjust)) {
    if (!database) return;
    database_ = database->empty() ? "sqlite:" + (folder_ / "accounts.db").string() : *database;
    Start(0);
  }
  explicit TestBackend(std::function<void(bt::server::BackendOptions&)> adjust) : TestBackend(std::string(), std::move(adjust)) {}
  ~TestBackend() {
    server_.reset();
    engine::HttpConfig().pinnedCertificateFile.clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  /// False when the engine cannot run here; the test is then skipped.
  [[nodiscard]] bool running() const { return server_ != nullptr; }
  [[nodiscard]] const std::string& database() const { return database_; }
  [[nodiscard]] bt::server::BackendServer& server() { return *server_; }
  [[nodiscard]] std::string address() const { return server_->address(); }
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  /// Seconds since the epoch as the server sees them.
  std::atomic<std::int64_t> now{1'800'000'000};

  /// The number a counting query gives over the backend's own database, read beside the running
  /// server: what reached the backend, whatever the client kept of it.
  [[nodiscard]] std::int64_t Count(std::string_view countQuery) const {
    bt::server::Database database(folder_ / "accounts.db");
    bt::server::Statement statement = database.Prepare(countQuery);
    return statement.Step() ? statement.Int(0) : -1;
  }

  /// Stops answering: the port is closed, connections are refused.
  void Stop() { server_.reset(); }
  /// Comes back on the same port with the same database.
  void Restart() { Start(port_); }

  bt::server::Player AddPlayer(const std::string& email, const std::string& password, const std::string& zip = "78701") {
    return server_->store().AddPlayer(email, password, "Ann", "Lee", zip);
  }

 private:
  static std::filesystem::path FreshFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("bt-backend-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
  }

  void Start(int port) {
    bt::server::BackendOptions options;
    options.port = port;
    options.database = database_;
    if (bt::server::SqliteFileOf(database_).empty()) {
      options.certificateFile = folder_ / "cert.pem";
      options.keyFile = folder_ / "key.pem";
    }
    options.apiKey = kTestApiKey;
    options.clock = [this] { return now.load(); };
    if (adjust_) adjust_(options);
    server_ = std::make_unique<bt::server::BackendServer>(std::move(options));
    server_->Start();
    port_ = server_->port();
    engine::HttpConfig().pinnedCertificateFile = server_->certificateFile().string();
  }

  std::filesystem::path folder_;
  std::function<void(bt::server::BackendOptions&)> adjust_;
  std::string database_;
  std::unique_ptr<bt::server::BackendServer> server_;
  int port_ = 0;
};

/// Waits on the HTTP client itself until `request` is done (for tests without a world).
inline void AwaitTransfer(const engine::HttpHandle& request,
                          std::chrono::milliseconds deadline = kOutsideWorkDeadline) {
  ASSERT_TRUE(AwaitCondition([&] { return request->isDone(); },
                             [] {
                               engine::HttpClient::Instance().WaitForProgress(std::chrono::milliseconds(100));
                               engine::HttpClient::Instance().Poll();
                             },
                             [&] { return "no answer from " + request->url(); }, deadline));
}

}  // namespace bt::testing
