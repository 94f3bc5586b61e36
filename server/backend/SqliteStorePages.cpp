// The store's queries used only by the profile site.
#include "server/backend/SqliteStore.h"
#include "server/backend/Secrets.h"

namespace bt::server {

void SqliteStore::SetPassword(std::int64_t playerId, const std::string& password) {
  // Hashed before the lock is taken, so that other callers do not wait for the slow hash.
  const std::string hash = HashPassword(password);
  std::lock_guard lock(mutex_);
  db_.Prepare("UPDATE players SET password_hash = ? WHERE id = ?").Bind(1, hash).Bind(2, playerId).Run();
  // Whoever held the old password may hold its tokens too.
  db_.Prepare("DELETE FROM sessions WHERE player_id = ?").Bind(1, playerId).Run();
}

std::vector<std::string> SqliteStore::Awards(std::int64_t playerId, const std::string& game) {
  std::lock_guard lock(mutex_);
  // Oldest award first; rowid settles the order of tiers granted at the same time, which would
  // otherwise be undefined.
  Statement query = db_.Prepare("SELECT tier FROM awards WHERE player_id = ? AND game = ? ORDER BY awarded_at, rowid");
  query.Bind(1, playerId).Bind(2, game);
  std::vector<std::string> tiers;
  while (query.Step()) tiers.push_back(query.Text(0));
  return tiers;
}

std::optional<Ad> SqliteStore::FindAdBySponsorPath(const std::string& path) {
  std::lock_guard lock(mutex_);
  // Compares with the stored link as a whole, so "/sponsors/steelworks" matches but "steelworks"
  // does not. The column is not unique: if several ads share a path, the first row SQLite yields
  // is returned.
  Statement query = db_.Prepare("SELECT adid, text, sponsor_url FROM ads WHERE sponsor_url = ?");
  query.Bind(1, path);
  if (!query.Step()) return std::nullopt;
  return Ad{query.Text(0), query.Text(1), query.Text(2)};
}

}  // namespace bt::server
