#pragma once
// The database engines every backend test runs on: same cases, one table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "server/scratchdb/ScratchPostgres.h"

namespace bt::testing {

enum class Engine { Sqlite, Postgres };

inline const auto kEngines = ::testing::Values(Engine::Sqlite, Engine::Postgres);

inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

/// A fresh database for TestBackend: "" for its own SQLite file, a new database of the scratch
/// PostgreSQL cluster, or nothing when that cluster cannot run here.
inline std::optional<std::string> FreshDatabase(Engine engine) {
  if (engine == Engine::Sqlite) return std::string();
  auto& cluster = bt::server::ScratchPostgres::Shared();
  if (!cluster.available()) return std::nullopt;
  return cluster.NewDatabase();
}

/// Why the PostgreSQL cases cannot run.
inline std::string PostgresMissing() { return "PostgreSQL is not available: " + bt::server::ScratchPostgres::Shared().reason(); }

/// Skips the running test with the reason, or fails it where BT_REQUIRE_POSTGRES is set (CI, whose
/// machine installs PostgreSQL, so that a broken cluster cannot pass as skipped).
#define BT_SKIP_WITHOUT_POSTGRES()                                                         \
  do {                                                                                     \
    if (std::getenv("BT_REQUIRE_POSTGRES")) GTEST_FAIL() << ::bt::testing::PostgresMissing(); \
    GTEST_SKIP() << ::bt::testing::PostgresMissing();                                       \
  } while (false)

}  // namespace bt::testing
