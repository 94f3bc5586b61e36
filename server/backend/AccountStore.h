#pragma once
// The backend's tables: players, sessions, registrations, awards, events, the e-mail outbox, ads
// and places, over SQLite or PostgreSQL. Every method is safe to call from the server's worker threads.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/backend/Database.h"
#include "server/backend/ThrottleRecords.h"

namespace bt::server {

/// A registered player.
struct Player {
  std::int64_t id = 0;
  std::string email;
  std::string passwordHash;
  std::string firstName;
  std::string lastName;
  std::string zipCode;
  std::string vnid;
};

/// A session's pair of tokens with their expiry times (seconds since the epoch).
struct TokenPair {
  std::string accessToken;
  std::int64_t accessExpires = 0;
  std::string refreshToken;
  std::int64_t refreshExpires = 0;
};

/// What a refresh attempt found.
enum class RefreshOutcome { Extended, UnknownRefreshToken, WrongAccessToken, Expired };

/// A certificate e-mail waiting in the outbox.
struct OutboxMail {
  std::int64_t id = 0;
  std::string recipient;
  std::string subject;
  std::string body;
  std::int64_t queuedAt = 0;
};

/// A sponsor ad.
struct Ad {
  std::string adid;
  std::string text;
  std::string sponsorUrl;
};

/// A place of the reverse-geocoding table.
struct Place {
  std::string zip;
  double latitude = 0;
  double longitude = 0;
  std::string street;
  std::string city;
  std::string state;
};

/// Token lifetimes in seconds.
struct TokenLifetimes {
  std::int64_t access = 3600;
  std::int64_t refresh = 30 * 24 * 3600;
};

/// The backend's database; tokens are kept only as digests, passwords only as hashes. Every
/// method is atomic on its own, so several backend processes may share one database.
class AccountStore {
 public:
  virtual ~AccountStore() = default;

  /// Adds a player; throws DatabaseError when the e-mail address is taken.
  virtual Player AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                           const std::string& lastName, const std::string& zipCode) = 0;
  [[nodiscard]] virtual std::optional<Player> FindPlayerByEmail(const std::string& email) = 0;
  [[nodiscard]] virtual std::optional<Player> FindPlayer(std::int64_t id) = 0;
  /// Replaces the player's password; the player's sessions end.
  virtual void SetPassword(std::int64_t playerId, const std::string& password) = 0;

  /// Starts a session for the player, and drops the sessions whose refresh token has expired.
  virtual TokenPair IssueTokens(std::int64_t playerId, std::int64_t now) = 0;
  /// How many sessions are stored.
  [[nodiscard]] virtual std::int64_t SessionCount() = 0;
  /// The player whose access token this is, while it has not expired.
  [[nodiscard]] virtual std::optional<std::int64_t> PlayerOfAccessToken(const std::string& accessToken, std::int64_t now) = 0;
  /// Extends both lifetimes of a valid token pair from `now`; the tokens stay the same, so a
  /// client that keeps its stored pair signs in again on every later start. `extended` gets the
  /// pair with its new expiry times.
  virtual RefreshOutcome Refresh(const std::string& accessToken, const std::string& refreshToken, std::int64_t now,
                                 TokenPair& extended) = 0;

  /// Registers the player for the game; false when already registered.
  virtual bool RegisterGame(std::int64_t playerId, const std::string& game, std::int64_t now) = 0;
  [[nodiscard]] virtual bool IsRegistered(std::int64_t playerId, const std::string& game) = 0;
  /// The badge tiers the player holds for the game, in the order they were awarded.
  [[nodiscard]] virtual std::vector<std::string> Awards(std::int64_t playerId, const std::string& game) = 0;
  /// Awards a badge tier; false when the player already has it for this game.
  virtual bool Award(std::int64_t playerId, const std::string& game, const std::string& tier, std::int64_t now) = 0;
  virtual void RecordEvent(std::int64_t playerId, const std::string& game, const std::string& name, const std::string& data,
                           std::int64_t now) = 0;

  virtual void QueueMail(const std::string& recipient, const std::string& subject, const std::string& body, std::int64_t now) = 0;
  [[nodiscard]] virtual std::vector<OutboxMail> Outbox() = 0;

  /// Adds or replaces a sponsor ad.
  virtual void PutAd(const Ad& ad) = 0;
  [[nodiscard]] virtual std::optional<Ad> FindAd(const std::string& adid) = 0;
  /// The ad whose sponsor link is the backend's own page at `path`.
  [[nodiscard]] virtual std::optional<Ad> FindAdBySponsorPath(const std::string& path) = 0;
  [[nodiscard]] virtual std::vector<Place> Places() = 0;

  /// Where the login throttle keeps its counts: in this process when only one uses the
  /// database, else in the database.
  [[nodiscard]] virtual std::unique_ptr<ThrottleRecords> MakeThrottleRecords() = 0;
  /// The key `name` that every process on this database uses: the one stored, else `fresh`,
  /// stored now. A SQLite file has one process, so there it is `fresh` and kept nowhere.
  [[nodiscard]] virtual std::string SharedKey(const std::string& name, const std::string& fresh) = 0;
  /// The schema version the database holds; throws DatabaseError when it cannot be reached.
  [[nodiscard]] virtual int SchemaVersion() = 0;
  /// "sqlite" or "postgresql".
  [[nodiscard]] virtual const char* EngineName() const = 0;
};

/// Opens the store of `database`: "postgresql://..." or "postgres://..." (a libpq connection
/// URL), "sqlite:PATH", or a plain SQLite file path. Migrates its schema to the current version.
[[nodiscard]] std::unique_ptr<AccountStore> OpenStore(const std::string& database, TokenLifetimes lifetimes);
/// The SQLite file `database` names; "" for a PostgreSQL URL.
[[nodiscard]] std::string SqliteFileOf(const std::string& database);

}  // namespace bt::server
