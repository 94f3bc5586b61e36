#pragma once
// The key-value settings store: integers and strings by key, kept in one JSON file.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Integers and strings by key, persisted as one JSON object in a file that is replaced atomically.
/// Every change is written at once, so a crash or kill loses nothing already set.
class SettingsStore {
 public:
  /// Loads `file`; a missing file is an empty store. A file that is no JSON object is logged,
  /// moved aside to "<name>.corrupt-<time stamp>" and replaced by an empty store; values of
  /// another type are logged and dropped, the file as it was copied aside the same way, and
  /// every other value kept. Temporary files of dead writers are removed.
  explicit SettingsStore(std::filesystem::path file);
  /// Retries a write that failed earlier.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// The integer under `key`, or `defaultValue` when the key is missing or holds a string.
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  /// The string under `key`, or `defaultValue` when the key is missing or holds an integer.
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  [[nodiscard]] bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  /// Writes unsaved changes to the file (temporary file, flush to disk, rename); false, with a
  /// log line, when the file cannot be written. Changes save themselves; this retries a failed
  /// write and does nothing when every change is saved.
  bool Save();

  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  [[nodiscard]] bool HasUnsavedChanges() const { return dirty_; }

 private:
  void Load();
  void Put(std::string_view key, std::variant<int, std::string> value);
  void Changed();

  std::filesystem::path file_;
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
