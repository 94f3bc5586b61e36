/*
 * Keeps players, sessions, games, mail, ads and places behind one SQLite connection that all
 * callers share. The constructor sets the journal mode and then brings the schema up to date, so
 * the other methods can count on the tables. Queries run under the mutex, with values bound from
 * index 1 and columns read from index 0. AddPlayer does its slow password hashing before it takes
 * the lock. Sessions are stored and looked up by token digest; the plain tokens are only passed in
 * by callers or handed back to them.
 */
#include "server/backend/SqliteStore.h"

#include "server/backend/SchemaMigrations.h"
#include "server/backend/SeedRows.h"
#include "server/backend/Secrets.h"

namespace bt::server {
namespace {

// Each entry takes the schema one version further; entries are only ever added.
const std::string kMigrations[] = {std::string(R"sql(
CREATE TABLE IF NOT EXISTS players(
  id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL,
  first_name TEXT NOT NULL, last_name TEXT NOT NULL, zip TEXT NOT NULL, vnid TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS sessions(
  access_digest TEXT PRIMARY KEY, refresh_digest TEXT NOT NULL UNIQUE,
  player_id INTEGER NOT NULL REFERENCES players(id), access_expires INTEGER NOT NULL, refresh_expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS registrations(
  player_id INTEGER NOT NULL REFERENCES players(id), game TEXT NOT NULL, registered_at INTEGER NOT NULL,
  PRIMARY KEY(player_id, game));
CREATE TABLE IF NOT EXISTS awards(
  player_id INTEGER NOT NULL REFERENCES players(id), game TEXT NOT NULL, tier TEXT NOT NULL, awarded_at INTEGER NOT NULL,
  PRIMARY KEY(player_id, game, tier));
CREATE TABLE IF NOT EXISTS game_events(
  id INTEGER PRIMARY KEY, player_id INTEGER NOT NULL, game TEXT NOT NULL, name TEXT NOT NULL, data TEXT NOT NULL,
  received_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS outbox(
  id INTEGER PRIMARY KEY, recipient TEXT NOT NULL, subject TEXT NOT NULL, body TEXT NOT NULL, queued_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS ads(adid TEXT PRIMARY KEY, text TEXT NOT NULL, sponsor_url TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS places(
  zip TEXT PRIMARY KEY, latitude REAL NOT NULL, longitude REAL NOT NULL, street TEXT NOT NULL, city TEXT NOT NULL,
  state TEXT NOT NULL);
INSERT OR IGNORE INTO ads VALUES)sql") + kSeedAds + ";\nINSERT OR IGNORE INTO places VALUES" + kSeedPlaces + ";"};

// Reads by position, so the order here, the column order in kPlayerColumns and the field order of
// Player have to change together.
Player ReadPlayer(const Statement& row) {
  return {row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5), row.Text(6)};
}

// Ends in a space because callers append their own WHERE clause.
constexpr const char* kPlayerColumns = "SELECT id, email, password_hash, first_name, last_name, zip, vnid FROM players ";

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, TokenLifetimes lifetimes) : db_(file), lifetimes_(lifetimes) {
  // The journal mode cannot change inside a transaction.
  db_.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  Migrate();
}

// MAX over an empty table is NULL, which COALESCE turns into 0, so a new database counts as
// version 0 and the query yields a row either way. The caller holds the mutex.
int SqliteStore::StoredVersion() {
  auto row = db_.Prepare("SELECT COALESCE(MAX(version), 0) FROM schema_version");
  row.Step();
  return static_cast<int>(row.Int(0));
}

void SqliteStore::Migrate() {
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes SQLite's write lock before the version is read, so another connection cannot
  // run the same steps between the read and the commit.
  db_.Execute("BEGIN IMMEDIATE");
  try {
    db_.Execute("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    const int stored = StoredVersion();
    // A database from a newer program makes this throw, and the handler below then rolls back
    // before passing the error on.
    const auto pending = PendingMigrations(kMigrations, stored);
    for (const std::string& step : pending) db_.Execute(step);
    if (!pending.empty()) {
      // The table is cleared first so that it holds one row, the version reached. That version is
      // the number of entries in kMigrations, whatever version the steps started from.
      db_.Execute("DELETE FROM schema_version");
      db_.Prepare("INSERT INTO schema_version VALUES(?)").Bind(1, static_cast<std::int64_t>(std::size(kMigrations))).Run();
    }
    // SQLite's schema changes are transactional, so a step that fails leaves neither half-made
    // tables nor a new version number behind.
    db_.Execute("COMMIT");
  } catch (...) {
    db_.Execute("ROLLBACK");
    throw;
  }
}

int SqliteStore::SchemaVersion() {
  std::lock_guard lock(mutex_);
  return StoredVersion();
}

std::unique_ptr<ThrottleRecords> SqliteStore::MakeThrottleRecords() { return std::make_unique<MemoryThrottleRecords>(); }

Player SqliteStore::AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                               const std::string& lastName, const std::string& zipCode) {
  // Hashing is slow and may wait for a slot, so it runs before the lock and does not hold up other
  // callers. The id stays 0 until the insert has given the row one.
  Player player{0, email, HashPassword(password), firstName, lastName, zipCode, NewPlayerId()};
  std::lock_guard lock(mutex_);
  // The email column is NOCASE, so an address that differs only in ASCII letter case counts as
  // taken. The lock is held from here through the insert, so no other thread using this store can
  // add the same address in between.
  if (db_.Prepare("SELECT 1 FROM players WHERE email = ?").Bind(1, email).Step()) {
    throw DatabaseError("a player with the e-mail address \"" + email + "\" exists already");
  }
  db_.Prepare("INSERT INTO players(email, password_hash, first_name, last_name, zip, vnid) VALUES(?, ?, ?, ?, ?, ?)")
      .Bind(1, email).Bind(2, player.passwordHash).Bind(3, firstName).Bind(4, lastName).Bind(5, zipCode).Bind(6, player.vnid)
      .Run();
  // The last row id belongs to the connection, not to the statement, so it must be read before the
  // lock is released and another insert changes it.
  auto row = db_.Prepare("SELECT last_insert_rowid()");
  row.Step();
  player.id = row.Int(0);
  return player;
}

// The column's NOCASE collation applies to this comparison, so the letter case typed at login does
// not matter for ASCII letters.
std::optional<Player> SqliteStore::FindPlayerByEmail(const std::string& email) {
  std::lock_guard lock(mutex_);
  auto row = db_.Prepare(std::string(kPlayerColumns) + "WHERE email = ?");
  if (!row.Bind(1, email).Step()) return std::nullopt;
  return ReadPlayer(row);
}

std::optional<Player> SqliteStore::FindPlayer(std::int64_t id) {
  std::lock_guard lock(mutex_);
  auto row = db_.Prepare(std::string(kPlayerColumns) + "WHERE id = ?");
  if (!row.Bind(1, id).Step()) return std::nullopt;
  return ReadPlayer(row);
}

TokenPair SqliteStore::IssueTokens(std::int64_t playerId, std::int64_t now) {
  // With an access lifetime of 600 and `now` at 1000, the access token expires at 1600. These
  // plain tokens go back to the caller; the row below gets their digests.
  TokenPair pair{NewToken(), now + lifetimes_.access, NewToken(), now + lifetimes_.refresh};
  std::lock_guard lock(mutex_);
  // A session whose refresh token has expired can never be used again.
  db_.Prepare("DELETE FROM sessions WHERE refresh_expires <= ?").Bind(1, now).Run();
  // There is no column list, so the values follow the table's own order, and a migration that adds
  // a column to sessions has to change this insert too.
  db_.Prepare("INSERT INTO sessions VALUES(?, ?, ?, ?, ?)")
      .Bind(1, TokenDigest(pair.accessToken)).Bind(2, TokenDigest(pair.refreshToken)).Bind(3, playerId)
      .Bind(4, pair.accessExpires).Bind(5, pair.refreshExpires)
      .Run();
  return pair;
}

// Counts rows, so a session whose refresh token has expired is still included until IssueTokens
// next clears such rows.
std::int64_t SqliteStore::SessionCount() {
  std::lock_guard lock(mutex_);
  auto row = db_.Prepare("SELECT COUNT(*) FROM sessions");
  row.Step();
  return row.Int(0);
}

std::optional<std::int64_t> SqliteStore::PlayerOfAccessToken(const std::string& accessToken, std::int64_t now) {
  std::lock_guard lock(mutex_);
  // The comparison is strict: a token that expires at 1000 still works at 999 and is refused at
  // 1000.
  auto row = db_.Prepare("SELECT player_id FROM sessions WHERE access_digest = ? AND access_expires > ?");
  if (!row.Bind(1, TokenDigest(accessToken)).Bind(2, now).Step()) return std::nullopt;
  return row.Int(0);
}

// Finds the session by its refresh token, then checks that the access token belongs to it and only
// then the expiry, so a mismatched pair is reported as WrongAccessToken even when the session is
// out of date. `extended` is written only once all three checks have passed. An expired access
// token is no obstacle, as its expiry is not looked at.
RefreshOutcome SqliteStore::Refresh(const std::string& accessToken, const std::string& refreshToken, std::int64_t now,
                                     TokenPair& extended) {
  std::lock_guard lock(mutex_);
  auto row = db_.Prepare("SELECT access_digest, refresh_expires FROM sessions WHERE refresh_digest = ?");
  if (!row.Bind(1, TokenDigest(refreshToken)).Step()) return RefreshOutcome::UnknownRefreshToken;
  if (!SecretsEqual(row.Text(0), TokenDigest(accessToken))) return RefreshOutcome::WrongAccessToken;
  if (row.Int(1) <= now) return RefreshOutcome::Expired;
  // Both tokens stay the same and only their expiry times move, counted from `now` and not from
  // the old expiry.
  extended = {accessToken, now + lifetimes_.access, refreshToken, now + lifetimes_.refresh};
  db_.Prepare("UPDATE sessions SET access_expires = ?, refresh_expires = ? WHERE refresh_digest = ?")
      .Bind(1, extended.accessExpires).Bind(2, extended.refreshExpires).Bind(3, TokenDigest(refreshToken))
      .Run();
  return RefreshOutcome::Extended;
}

// The primary key on player and game turns a repeat into an ignored insert that changes no row.
// The result is therefore true for a first registration only, and the first registration time is
// kept.
bool SqliteStore::RegisterGame(std::int64_t playerId, const std::string& game, std::int64_t now) {
  std::lock_guard lock(mutex_);
  db_.Prepare("INSERT OR IGNORE INTO registrations VALUES(?, ?, ?)").Bind(1, playerId).Bind(2, game).Bind(3, now).Run();
  return db_.Changes() == 1;
}

bool SqliteStore::IsRegistered(std::int64_t playerId, const std::string& game) {
  std::lock_guard lock(mutex_);
  return db_.Prepare("SELECT 1 FROM registrations WHERE player_id = ? AND game = ?").Bind(1, playerId).Bind(2, game).Step();
}

// The key includes the tier, so a player can hold several tiers of one game, but each is granted
// once. A repeat returns false and leaves the first award time as it was.
bool SqliteStore::Award(std::int64_t playerId, const std::string& game, const std::string& tier, std::int64_t now) {
  std::lock_guard lock(mutex_);
  db_.Prepare("INSERT OR IGNORE INTO awards VALUES(?, ?, ?, ?)").Bind(1, playerId).Bind(2, game).Bind(3, tier).Bind(4, now).Run();
  return db_.Changes() == 1;
}

// Events have no uniqueness rule, so the same event sent twice gives two rows.
void SqliteStore::RecordEvent(std::int64_t playerId, const std::string& game, const std::string& name,
                               const std::string& data, std::int64_t now) {
  std::lock_guard lock(mutex_);
  db_.Prepare("INSERT INTO game_events(player_id, game, name, data, received_at) VALUES(?, ?, ?, ?, ?)")
      .Bind(1, playerId).Bind(2, game).Bind(3, name).Bind(4, data).Bind(5, now)
      .Run();
}

void SqliteStore::QueueMail(const std::string& recipient, const std::string& subject, const std::string& body, std::int64_t now) {
  std::lock_guard lock(mutex_);
  db_.Prepare("INSERT INTO outbox(recipient, subject, body, queued_at) VALUES(?, ?, ?, ?)")
      .Bind(1, recipient).Bind(2, subject).Bind(3, body).Bind(4, now)
      .Run();
}

std::vector<OutboxMail> SqliteStore::Outbox() {
  std::lock_guard lock(mutex_);
  std::vector<OutboxMail> mails;
  // Ordering by id lists the mails in the order they were queued. Reading leaves them in the
  // table.
  auto row = db_.Prepare("SELECT id, recipient, subject, body, queued_at FROM outbox ORDER BY id");
  while (row.Step()) mails.push_back({row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4)});
  return mails;
}

// An existing ad with the same adid is replaced, built-in ones included. The seed rows belong to
// the first migration, so a restart does not bring the old text back.
void SqliteStore::PutAd(const Ad& ad) {
  std::lock_guard lock(mutex_);
  db_.Prepare("INSERT OR REPLACE INTO ads VALUES(?, ?, ?)").Bind(1, ad.adid).Bind(2, ad.text).Bind(3, ad.sponsorUrl).Run();
}

std::optional<Ad> SqliteStore::FindAd(const std::string& adid) {
  std::lock_guard lock(mutex_);
  auto row = db_.Prepare("SELECT adid, text, sponsor_url FROM ads WHERE adid = ?");
  if (!row.Bind(1, adid).Step()) return std::nullopt;
  return Ad{row.Text(0), row.Text(1), row.Text(2)};
}

std::vector<Place> SqliteStore::Places() {
  std::lock_guard lock(mutex_);
  std::vector<Place> places;
  auto row = db_.Prepare("SELECT zip, latitude, longitude, street, city, state FROM places ORDER BY zip");
  while (row.Step()) places.push_back({row.Text(0), row.Real(1), row.Real(2), row.Text(3), row.Text(4), row.Text(5)});
  return places;
}

}  // namespace bt::server
