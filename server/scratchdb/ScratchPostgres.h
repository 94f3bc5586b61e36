#pragma once
// A throw-away PostgreSQL cluster for tests and benchmarks: made with initdb in a scratch folder,
// served on a free loopback port with its own socket folder, and stopped when the object ends,
// when the process exits, or (through a watchdog process) when the process dies any other way.
//
//   auto& cluster = bt::server::ScratchPostgres::Shared();
//   if (!cluster.available()) GTEST_SKIP() << cluster.reason();
//   const std::string url = cluster.NewDatabase();   // "postgresql://bt@127.0.0.1:PORT/bt_1"
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bt::server {

class ScratchPostgres {
 public:
  /// Makes and starts a cluster; when it cannot, available() is false and reason() says why.
  ScratchPostgres();
  ~ScratchPostgres();
  ScratchPostgres(const ScratchPostgres&) = delete;
  ScratchPostgres& operator=(const ScratchPostgres&) = delete;

  /// One cluster for the whole process, started on first use.
  [[nodiscard]] static ScratchPostgres& Shared();

  [[nodiscard]] bool available() const { return available_; }
  [[nodiscard]] const std::string& reason() const { return reason_; }
  [[nodiscard]] int port() const { return port_; }
  /// Creates an empty database and returns its connection URL.
  [[nodiscard]] std::string NewDatabase();
  /// Runs `sql` with psql on the database `name` ("postgres" for the cluster's own); false when
  /// psql reports an error.
  [[nodiscard]] bool Sql(const std::string& name, const std::string& sql);
  /// The database name of a URL of NewDatabase.
  [[nodiscard]] static std::string NameOf(const std::string& url) { return url.substr(url.rfind('/') + 1); }
  /// The server's log, for a test's failure message.
  [[nodiscard]] std::string ServerLog() const;

 private:
  [[nodiscard]] bool Start();
  void Stop();
  /// Runs a PostgreSQL program of the cluster's version, as the cluster's owner; its output goes
  /// to `log`. Returns its exit status (-1 when it could not run).
  int RunTool(const std::string& tool, const std::vector<std::string>& arguments, const std::filesystem::path& log) const;
  [[nodiscard]] std::string Url(const std::string& database) const;

  std::filesystem::path binaries_;
  std::filesystem::path folder_;
  /// The unprivileged user the cluster runs as when this process is root; "" otherwise.
  std::string owner_;
  bool available_ = false;
  bool running_ = false;
  std::string reason_;
  int port_ = 0;
  int databases_ = 0;
  /// Write end of the watchdog's pipe: closed without a word, it stops the cluster.
  int watchdog_ = -1;
  pid_t watchdogPid_ = -1;
};

}  // namespace bt::server
