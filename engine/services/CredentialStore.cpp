// The credential store's values, in memory and as the JSON text that is sealed: the same whatever
// seals them (SealedCredentialFile.cpp on the desktop, web/ in the browser build).
#include "engine/services/CredentialStore.h"

#include "engine/core/JsonReader.h"

namespace engine {

CredentialStore::CredentialStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  Load();
}

std::optional<std::string> CredentialStore::Get(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void CredentialStore::Set(std::string_view name, std::string_view value) {
  values_.insert_or_assign(std::string(name), std::string(value));
  Store();
}

void CredentialStore::Delete(std::string_view name) {
  const auto found = values_.find(name);
  if (found == values_.end()) return;
  values_.erase(found);
  Store();
}

std::string CredentialStore::ReadValues(std::string_view plain) {
  const Result<nlohmann::json> read = ReadJson(plain);
  if (!read.ok()) return read.error();
  if (!read->is_object()) return "the top level is not an object";
  for (const auto& [name, value] : read->items()) {
    if (!value.is_string()) return "\"" + name + "\" is not a string";
    values_.emplace(name, value.get<std::string>());
  }
  return {};
}

std::string CredentialStore::PlainText() const {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [name, value] : values_) document[name] = value;
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
