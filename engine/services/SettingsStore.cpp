#include "engine/services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/DataFiles.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

SettingsStore::~SettingsStore() {
  if (dirty_) Save();
}

void SettingsStore::Load() {
  const std::optional<std::string> text = ReadAllText(file_);
  if (!text) return;
  std::string problem;
  try {
    const nlohmann::json document = nlohmann::json::parse(*text);
    if (!document.is_object()) throw std::runtime_error("the top level is not an object");
    for (const auto& [key, value] : document.items()) {
      if (value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
          value.get<std::int64_t>() <= INT32_MAX)
        values_.emplace(key, value.get<int>());
      else if (value.is_string())
        values_.emplace(key, value.get<std::string>());
      else
        throw std::runtime_error("key \"" + key + "\" holds neither an integer nor a string");
    }
    return;
  } catch (const std::exception& error) {
    problem = error.what();
  }
  values_.clear();
  // The bad copy stays next to the store so nothing is lost for good; the store starts empty.
  const std::filesystem::path aside = file_.string() + ".corrupt";
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  Log::Error("Settings file \"" + file_.string() + "\" is corrupt (" + problem + "); kept as \"" +
             aside.string() + "\" and starting with empty settings");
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

void SettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void SettingsStore::Put(std::string_view key, std::variant<int, std::string> value) {
  // Each write is flushed to disk, which takes milliseconds: a value the file already holds is
  // not written again.
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value && !dirty_) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  Changed();
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.contains(key); }

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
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
  dirty_ = true;
  Save();
}

bool SettingsStore::Save() {
  if (!dirty_) return true;  // the file holds every change already
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values_)
    std::visit([&](const auto& v) { document[key] = v; }, value);
  if (!WriteAllText(file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) return false;
  dirty_ = false;
  return true;
}

}  // namespace engine
