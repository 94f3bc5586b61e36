#pragma once
// The backend's tables: players, sessions, registrations, awards, events, the e-mail outbox, ads
// and places. Every method is safe to call from the server's worker threads.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/backend/Database.h"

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

/// The backend's database; tokens are kept only as digests, passwords only as hashes.
class AccountStore {
 public:
  /// Opens (and on first use creates and fills) the database file.
  AccountStore(const std::filesystem::path& file, TokenLifetimes lifetimes);

  /// Adds a player; throws DatabaseError when the e-mail address is taken.
  Player AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                   const std::string& lastName, const std::string& zipCode);
  [[nodiscard]] std::optional<Player> FindPlayerByEmail(const std::string& email);
  [[nodiscard]] std::optional<Player> FindPlayer(std::int64_t id);
  /// Replaces the player's password; the player's sessions end.
  void SetPassword(std::int64_t playerId, const std::string& password);

  /// Starts a session for the player, and drops the sessions whose refresh token has expired.
  TokenPair IssueTokens(std::int64_t playerId, std::int64_t now);
  /// How many sessions are stored.
  [[nodiscard]] std::int64_t SessionCount();
  /// The player whose access token this is, while it has not expired.
  [[nodiscard]] std::optional<std::int64_t> PlayerOfAccessToken(const std::string& accessToken, std::int64_t now);
  /// Extends both lifetimes of a valid token pair from `now`; the tokens stay the same, so a
  /// client that keeps its stored pair signs in again on every later start. `extended` gets the
  /// pair with its new expiry times.
  RefreshOutcome Refresh(const std::string& accessToken, const std::string& refreshToken, std::int64_t now, TokenPair& extended);

  /// Registers the player for the game; false when already registered.
  bool RegisterGame(std::int64_t playerId, const std::string& game, std::int64_t now);
  [[nodiscard]] bool IsRegistered(std::int64_t playerId, const std::string& game);
  /// The badge tiers the player holds for the game, in the order they were awarded.
  [[nodiscard]] std::vector<std::string> Awards(std::int64_t playerId, const std::string& game);
  /// Awards a badge tier; false when the player already has it for this game.
  bool Award(std::int64_t playerId, const std::string& game, const std::string& tier, std::int64_t now);
  void RecordEvent(std::int64_t playerId, const std::string& game, const std::string& name, const std::string& data, std::int64_t now);

  void QueueMail(const std::string& recipient, const std::string& subject, const std::string& body, std::int64_t now);
  [[nodiscard]] std::vector<OutboxMail> Outbox();

  /// Adds or replaces a sponsor ad.
  void PutAd(const Ad& ad);
  [[nodiscard]] std::optional<Ad> FindAd(const std::string& adid);
  /// The ad whose sponsor link is the backend's own page at `path`.
  [[nodiscard]] std::optional<Ad> FindAdBySponsorPath(const std::string& path);
  [[nodiscard]] std::vector<Place> Places();

 private:
  std::mutex mutex_;
  Database db_;
  TokenLifetimes lifetimes_;
};

}  // namespace bt::server
