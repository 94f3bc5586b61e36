/*
 * Chooses the store by the form of `database`: a Postgres URL opens PostgresStore, and other text
 * names an SQLite file, with or without "sqlite:" in front.
 */
#include "server/backend/PostgresStore.h"
#include "server/backend/SqliteStore.h"

namespace bt::server {

// Returns "" both for a Postgres URL and for a bare "sqlite:"; OpenStore rules out the first
// before it treats "" as an error.
std::string SqliteFileOf(const std::string& database) {
  constexpr std::string_view kSqlitePrefix = "sqlite:";
  if (IsPostgresUrl(database)) return "";
  return database.starts_with(kSqlitePrefix) ? database.substr(kSqlitePrefix.size()) : database;
}

std::unique_ptr<AccountStore> OpenStore(const std::string& database, TokenLifetimes lifetimes) {
  if (IsPostgresUrl(database)) return std::make_unique<PostgresStore>(database, lifetimes);
  const std::string file = SqliteFileOf(database);
  if (file.empty()) throw DatabaseError("the database \"" + database + "\" names no file (use sqlite:PATH or postgresql://...)");
  return std::make_unique<SqliteStore>(file, lifetimes);
}

}  // namespace bt::server
