#pragma once
// The store over a PostgreSQL database that several backend processes may share: every shared
// fact (sessions, throttle counts, ads, the outbox) lives in the database and changes in single
// statements or short transactions.
#include <memory>
#include <string>

#include "server/backend/AccountStore.h"
#include "server/backend/ConnectionPool.h"

namespace bt::server {

class PostgresStore final : public AccountStore {
 public:
  /// Connects to `url` (a libpq connection string; PGHOST, PGPASSFILE and the rest of libpq's
  /// environment apply) and migrates the schema.
  PostgresStore(const std::string& url, TokenLifetimes lifetimes);

  Player AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                   const std::string& lastName, const std::string& zipCode) override;
  [[nodiscard]] std::optional<Player> FindPlayerByEmail(const std::string& email) override;
  [[nodiscard]] std::optional<Player> FindPlayer(std::int64_t id) override;
  void SetPassword(std::int64_t playerId, const std::string& password) override;
  TokenPair IssueTokens(std::int64_t playerId, std::int64_t now) override;
  [[nodiscard]] std::int64_t SessionCount() override;
  [[nodiscard]] std::optional<std::int64_t> PlayerOfAccessToken(const std::string& accessToken, std::int64_t now) override;
  RefreshOutcome Refresh(const std::string& accessToken, const std::string& refreshToken, std::int64_t now,
                         TokenPair& extended) override;
  bool RegisterGame(std::int64_t playerId, const std::string& game, std::int64_t now) override;
  [[nodiscard]] bool IsRegistered(std::int64_t playerId, const std::string& game) override;
  [[nodiscard]] std::vector<std::string> Awards(std::int64_t playerId, const std::string& game) override;
  bool Award(std::int64_t playerId, const std::string& game, const std::string& tier, std::int64_t now) override;
  void RecordEvent(std::int64_t playerId, const std::string& game, const std::string& name, const std::string& data,
                   std::int64_t now) override;
  void QueueMail(const std::string& recipient, const std::string& subject, const std::string& body, std::int64_t now) override;
  [[nodiscard]] std::vector<OutboxMail> Outbox() override;
  void PutAd(const Ad& ad) override;
  [[nodiscard]] std::optional<Ad> FindAd(const std::string& adid) override;
  [[nodiscard]] std::optional<Ad> FindAdBySponsorPath(const std::string& path) override;
  [[nodiscard]] std::vector<Place> Places() override;
  /// Counts in the database, so that every process applies the same refusals.
  [[nodiscard]] std::unique_ptr<ThrottleRecords> MakeThrottleRecords() override;
  [[nodiscard]] std::string SharedKey(const std::string& name, const std::string& fresh) override;
  [[nodiscard]] int SchemaVersion() override;
  [[nodiscard]] const char* EngineName() const override { return "postgresql"; }

 private:
  void Migrate();

  std::shared_ptr<ConnectionPool> pool_;
  TokenLifetimes lifetimes_;
};

/// True for the URLs PostgresStore takes: "postgresql://..." and "postgres://...".
[[nodiscard]] bool IsPostgresUrl(const std::string& database);

}  // namespace bt::server
