/*
 * Declares an account store in which a single connection serves all threads, one at a time.
 * Construction opens the file and runs Migrate, so an object that exists has a current schema.
 * Public methods that reach the database lock the mutex themselves, so callers need no locking,
 * but one such method must not call another while it holds the lock. Time is passed in as `now`
 * and not read from a clock here.
 */
#pragma once
// The store over one SQLite file, behind one mutex: the embedded backend's, and the default.
#include <filesystem>
#include <mutex>

#include "server/backend/AccountStore.h"
#include "server/backend/Database.h"

namespace bt::server {

class SqliteStore final : public AccountStore {
 public:
  /// Opens (and on first use creates and fills) the database file.
  SqliteStore(const std::filesystem::path& file, TokenLifetimes lifetimes);

  Player AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                   const std::string& lastName, const std::string& zipCode) override;
  [[nodiscard]] std::optional<Player> FindPlayerByEmail(const std::string& email) override;
  [[nodiscard]] std::optional<Player> FindPlayer(std::int64_t id) override;
  // Also ends the player's sessions, so a caller that wants to keep the player logged in has to
  // issue new tokens afterwards.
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
  /// The file is one process's, so the throttle counts in memory, as fast as before.
  [[nodiscard]] std::unique_ptr<ThrottleRecords> MakeThrottleRecords() override;
  // Hands back the caller's own fresh value and stores nothing, so a later call with another value
  // gives that other value.
  [[nodiscard]] std::string SharedKey(const std::string&, const std::string& fresh) override { return fresh; }
  [[nodiscard]] int SchemaVersion() override;
  [[nodiscard]] const char* EngineName() const override { return "sqlite"; }

 private:
  // Locks the mutex itself; the constructor calls it once, after the journal mode is set.
  void Migrate();
  // Expects the caller to hold the mutex, which is not recursive; SchemaVersion is the variant
  // that locks.
  [[nodiscard]] int StoredVersion();

  // Guards db_, including state that spans statements, such as the change count and the last row
  // id.
  std::mutex mutex_;
  Database db_;
  // Added to `now` when tokens are issued or refreshed, so both must use the same unit.
  TokenLifetimes lifetimes_;
};

}  // namespace bt::server
