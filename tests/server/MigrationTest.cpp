// Schema versions: a store brings an older database to its version at start, and refuses one
// that a newer backend made.
#include <gtest/gtest.h>

#include <random>

#include "server/backend/AccountStore.h"
#include "server/backend/Database.h"
#include "server/backend/Secrets.h"
#include "tests/server/Engines.h"

namespace bt::testing {
namespace {

class MigrationTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    // No value means PostgreSQL is not available; an empty string means SQLite, whose file is then
    // placed in this test's own folder.
    const auto fresh = FreshDatabase(GetParam());
    if (!fresh) BT_SKIP_WITHOUT_POSTGRES();
    bt::server::InitSecrets();
    folder = std::filesystem::temp_directory_path() / ("bt-migration-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    database = fresh->empty() ? "sqlite:" + (folder / "accounts.db").string() : *fresh;
  }
  void TearDown() override {
    std::error_code ignored;
    // A skipped test never sets `folder`, and then there is nothing to remove.
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
  /// Runs `sql` on the database behind the store's back.
  void Sql(const std::string& sql) {
    if (GetParam() == Engine::Sqlite) {
      bt::server::Database(bt::server::SqliteFileOf(database)).Execute(sql);
    } else {
      ASSERT_TRUE(bt::server::ScratchPostgres::Shared().Sql(bt::server::ScratchPostgres::NameOf(database), sql)) << sql;
    }
  }

  std::filesystem::path folder;
  std::string database;
};

TEST_P(MigrationTest, AnOlderDatabaseIsBroughtToTheCurrentVersionAndKeepsItsRows) {
  int current = 0;
  {
    // The inner scope closes this store before the schema is changed underneath it.
    const auto store = bt::server::OpenStore(database, {});
    current = store->SchemaVersion();
    (void)store->AddPlayer("ann@example.com", "secret", "Ann", "Lee", "78701");
  }
  // Going back one step needs a version of at least 1.
  ASSERT_GE(current, 1);
  // Undoes the last step, as a database of the previous backend would be.
  const char* lastStep = GetParam() == Engine::Sqlite ? "" : "DROP TABLE shared_keys;";
  Sql(std::string(lastStep) + "UPDATE schema_version SET version = " + std::to_string(current - 1));
  const auto store = bt::server::OpenStore(database, {});
  EXPECT_EQ(store->SchemaVersion(), current);
  EXPECT_TRUE(store->FindPlayerByEmail("ann@example.com"));
  // On PostgreSQL this needs the dropped table, so a key here shows that the step really ran again
  // and did not just raise the number.
  EXPECT_EQ(store->SharedKey("test", "key").empty(), false);
}

TEST_P(MigrationTest, ADatabaseOfANewerBackendIsRefusedWithItsVersion) {
  (void)bt::server::OpenStore(database, {});
  // Stands for a newer backend only while the current version is below 99.
  Sql("UPDATE schema_version SET version = 99");
  try {
    (void)bt::server::OpenStore(database, {});
    // Reached only when opening did not throw. An exception of another type passes the handler and
    // fails the test too.
    ADD_FAILURE() << "a database at version 99 was opened";
  } catch (const bt::server::DatabaseError& error) {
    EXPECT_NE(std::string(error.what()).find("schema version 99"), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, MigrationTest, kEngines, EngineName);

}  // namespace
}  // namespace bt::testing
