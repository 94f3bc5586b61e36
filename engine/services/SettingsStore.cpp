#include "engine/services/SettingsStore.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/services/DataFiles.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

SettingsStore::~SettingsStore() {
  if (dirty_) Save();
}

void SettingsStore::Load() {
  RemoveStaleTemporaries(file_);
  const std::optional<std::string> text = ReadAllText(file_);
  if (!text) return;
  const Result<nlohmann::json> read = ReadJson(*text);
  if (!read.ok() || !read->is_object()) {
    // Nothing in it can be trusted: the whole file goes aside, so nothing is lost for good.
    const std::string problem = read.ok() ? "the top level is not an object" : read.error();
    const std::optional<std::filesystem::path> aside = SetAside(file_, "corrupt");
    Log::Error("Settings file \"" + file_.string() + "\" is corrupt (" + problem + "); kept as \"" +
               (aside ? aside->string() : std::string("nothing")) + "\" and starting with empty settings");
    return;
  }
  std::string problems;
  for (const auto& member : read->items()) {
    const nlohmann::json& value = member.value();
    if (value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX)
      values_.emplace(member.key(), value.get<int>());
    else if (value.is_string())
      values_.emplace(member.key(), value.get<std::string>());
    else
      problems += (problems.empty() ? "" : "; ") + std::string("key \"") + member.key() + "\" holds neither an integer nor a string";
  }
  if (problems.empty()) return;
  // One bad value costs only itself: the others stay, and the file as it was is kept aside.
  const std::optional<std::filesystem::path> aside = CopyAside(file_, "corrupt");
  Log::Error("Settings file \"" + file_.string() + "\" is corrupt (" + problems + "); kept as \"" +
             (aside ? aside->string() : std::string("nothing")) + "\", every other value stays");
  if (aside) Save();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Put(key, value); }

// Copied into a std::string, as the variant must own its text beyond the call.
void SettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void SettingsStore::Put(std::string_view key, std::variant<int, std::string> value) {
  // Each write is flushed to disk, which takes milliseconds: a value the file already holds is
  // not written again.
  const auto found = values_.find(key);
  // Equality covers the type too: the integer 5 and the string "5" differ. With a write still
  // pending even an equal value goes through, which retries it.
  if (found != values_.end() && found->second == value && !dirty_) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  Changed();
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.contains(key); }

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  // An unknown key changes nothing, so the disk write is skipped.
  if (found == values_.end()) return;
  values_.erase(found);
  Changed();
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  Changed();
}

void SettingsStore::Changed() {
  // Set before Save, which returns at once when the mark is clear.
  dirty_ = true;
  Save();
}

bool SettingsStore::Save() {
  if (!dirty_) return true;  // the file holds every change already
  // Built as an object so that an empty store is written as {}, which Load accepts; a null
  // document would be taken as corrupt.
  nlohmann::json document = nlohmann::json::object();
  // No structured binding here: clang 14 cannot capture one in a lambda.
  for (const auto& entry : values_)
    std::visit([&](const auto& v) { document[entry.first] = v; }, entry.second);
  // Invalid UTF-8 is replaced instead of making dump throw. On failure dirty_ stays set.
  if (!WriteAllText(file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) return false;
  dirty_ = false;
  return true;
}

}  // namespace engine
