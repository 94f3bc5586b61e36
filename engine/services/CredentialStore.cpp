#include "engine/services/CredentialStore.h"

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

}  // namespace engine
