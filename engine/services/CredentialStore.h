#pragma once
// Protected credential storage: strings by name, encrypted at rest.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Secrets by name, kept encrypted (XSalsa20-Poly1305) in "credentials.bin" under a key held in
/// "credentials.key" (readable only by the user) in the same folder. A file that fails to decrypt
/// reads as empty, with a log line. The browser build seals them instead with AES-GCM under a
/// WebCrypto key that cannot be exported, kept in IndexedDB (web/SealedCredentialFile.cpp, web/credential-vault.js).
class CredentialStore {
 public:
  explicit CredentialStore(std::filesystem::path folder);
  CredentialStore(const CredentialStore&) = delete;
  CredentialStore& operator=(const CredentialStore&) = delete;

  [[nodiscard]] std::optional<std::string> Get(std::string_view name) const;
  /// Stores `value` under `name` and writes the encrypted file at once.
  void Set(std::string_view name, std::string_view value);
  /// Forgets `name` and writes the encrypted file at once.
  void Delete(std::string_view name);

  [[nodiscard]] std::filesystem::path file() const { return folder_ / "credentials.bin"; }
  [[nodiscard]] std::filesystem::path keyFile() const { return folder_ / "credentials.key"; }

 private:
  void Load();
  /// Fills the values from the decrypted JSON text; the reason it cannot, or empty.
  std::string ReadValues(std::string_view plain);
  /// The values as the JSON text that is sealed.
  [[nodiscard]] std::string PlainText() const;
  void Store() const;

  std::filesystem::path folder_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
