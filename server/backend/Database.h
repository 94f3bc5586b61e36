#pragma once
// A thin RAII layer over SQLite: one connection, prepared statements with bound parameters only.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/backend/DatabaseError.h"

namespace bt::server {

/// One prepared statement. Values are always bound, never pasted into the SQL text.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::int64_t value);
  /// Advances to the next row; false when there is none.
  bool Step();
  /// Runs a statement that returns no rows.
  void Run();
  [[nodiscard]] std::string Text(int column) const;
  [[nodiscard]] std::int64_t Int(int column) const;
  [[nodiscard]] double Real(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

/// An open database file (created when missing).
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs one or more statements without parameters (schema set-up).
  void Execute(std::string_view sql);
  [[nodiscard]] Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
  /// Rows changed by the last statement.
  [[nodiscard]] int Changes() const { return sqlite3_changes(db_); }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace bt::server
