// Where the credentials are kept on the desktop: an encrypted file under a key file of the user's.
#include "engine/services/CredentialStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/services/DataFiles.h"

namespace engine {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

/// Wipes the key from memory when it goes out of scope.
struct KeyHolder {
  Key bytes{};
  bool valid = false;
  ~KeyHolder() { sodium_memzero(bytes.data(), bytes.size()); }
};

void TightenPermissions(const std::filesystem::path& keyFile) {
  struct stat info {};
  if (::stat(keyFile.c_str(), &info) != 0) return;
  if ((info.st_mode & 077) == 0) return;
  Log::Warning("Credential key \"" + keyFile.string() + "\" was readable by others; restricted to the user");
  ::chmod(keyFile.c_str(), 0600);
}

/// Reads the key; why it is not valid, or "" when it is. Callers decide whether that is news.
std::string ReadKey(const std::filesystem::path& keyFile, KeyHolder& key) {
  TightenPermissions(keyFile);
  std::optional<std::string> text = ReadAllText(keyFile);
  if (!text) return "its key \"" + keyFile.string() + "\" is missing";
  if (text->size() == key.bytes.size()) {
    std::copy(text->begin(), text->end(), key.bytes.begin());
    key.valid = true;
  }
  sodium_memzero(text->data(), text->size());
  return key.valid ? "" : "its key \"" + keyFile.string() + "\" has the wrong size";
}

}  // namespace

void CredentialStore::Load() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
  RemoveStaleTemporaries(file());
  const std::optional<std::string> sealed = ReadAllText(file());
  if (!sealed) return;
  KeyHolder key;
  std::string problem = ReadKey(keyFile(), key);
  const auto* bytes = reinterpret_cast<const unsigned char*>(sealed->data());
  const std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  std::string plain(sealed->size() > overhead ? sealed->size() - overhead : 0, '\0');
  const bool opened =
      key.valid && sealed->size() >= overhead &&
      crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), bytes + crypto_secretbox_NONCEBYTES,
                                 sealed->size() - crypto_secretbox_NONCEBYTES, bytes, key.bytes.data()) == 0;
  if (!opened && problem.empty()) problem = "tampered with, or sealed under another key";
  if (opened) {
    if (const std::string unreadable = ReadValues(plain); !unreadable.empty()) {
      values_.clear();
      problem = "unreadable contents: " + unreadable;
    }
  }
  sodium_memzero(plain.data(), plain.size());
  if (problem.empty()) return;
  // The file goes aside before a new key can be made for the next write: with its own key back,
  // it opens again.
  const std::optional<std::filesystem::path> aside = SetAside(file(), "unreadable");
  Log::Error("Credential file \"" + file().string() + "\" cannot be read (" + problem + "); kept as \"" +
             (aside ? aside->string() : std::string("nothing")) + "\", stored credentials are ignored");
}

void CredentialStore::Store() const {
  KeyHolder key;
  (void)ReadKey(keyFile(), key);  // a bad key was reported when the file was read
  if (!key.valid) {
    crypto_secretbox_keygen(key.bytes.data());
    key.valid = WriteAllText(keyFile(), std::string_view(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size()));
    if (!key.valid) return;
  }
  std::string plain = PlainText();
  std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  randombytes_buf(out, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), out, key.bytes.data());
  sodium_memzero(plain.data(), plain.size());
  WriteAllText(file(), sealed);
}

}  // namespace engine
