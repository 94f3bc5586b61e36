/*
 * Wraps one SQLite connection and its prepared statements, turning failures to open, prepare, step
 * or execute into DatabaseError. Database opens the file after making its folders and setting its
 * mode; Prepare hands out a Statement, which is bound, stepped and then read column by column. A
 * Statement uses its Database's connection, so it must be destroyed first.
 */
#include "server/backend/Database.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "server/backend/OwnerOnlyFile.h"

namespace bt::server {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // The length is passed along, so the text needs no terminating zero. Only the first statement in
  // it is compiled.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    throw DatabaseError("cannot prepare \"" + std::string(sql) + "\": " + sqlite3_errmsg(db));
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

// Parameter indexes start at 1, while the column numbers taken by Text, Int and Real start at 0.
Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before Step.
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}

bool Statement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw DatabaseError(std::string("statement \"") + sqlite3_sql(statement_) + "\" failed: " + sqlite3_errmsg(db_));
}

void Statement::Run() {
  while (Step()) {
  }
}

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // A NULL column reads as an empty string. The byte count keeps zero bytes inside the text.
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

namespace {

/// Makes the missing folders above `file`, readable by their owner only: the database holds the
/// players' password hashes.
void CreateFolderFor(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  if (folder.empty() || std::filesystem::exists(folder)) return;
  // Parents come first: for a/b/x.db with nothing there yet, a is made and then b.
  CreateFolderFor(folder);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw DatabaseError("cannot create the database folder \"" + folder.string() + "\": " + std::strerror(errno));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
  CreateFolderFor(file);
  // SQLite gives its journal files the database file's mode.
  EnsureOwnerOnlyFile(file);
  if (sqlite3_open(file.string().c_str(), &db_) != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails. It is closed here because the
    // destructor does not run after a throwing constructor.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw DatabaseError("cannot open database \"" + file.string() + "\": " + reason);
  }
  // Waits up to 5000 ms for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(db_, 5000);
}

Database::~Database() { sqlite3_close(db_); }

void Database::Execute(std::string_view sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // SQLite allocated the message, so it is copied before being freed.
    const std::string reason = message ? message : "unknown error";
    sqlite3_free(message);
    throw DatabaseError("database set-up failed: " + reason);
  }
}

}  // namespace bt::server
