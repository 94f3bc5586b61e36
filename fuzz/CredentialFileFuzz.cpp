// libFuzzer target: the encrypted credential file, read under a key that stays the same.
#include "engine/services/CredentialStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = bt::fuzz::ScratchFolder() / "credentials";
  static const bool keyMade = [&] {
    engine::CredentialStore(folder).Set("accessToken", "seed");  // makes the key file once
    return true;
  }();
  (void)keyMade;
  // Copies set aside by earlier runs go; the key stays.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != "credentials.key") std::filesystem::remove_all(entry.path());
  }
  bt::fuzz::WriteFile(folder / "credentials.bin", bt::fuzz::AsText(data, size));
  engine::CredentialStore store(folder);
  (void)store.Get("accessToken");
  store.Set("refreshToken", "fuzzed");
  // A store that was written reads back.
  if (engine::CredentialStore(folder).Get("refreshToken") != "fuzzed") std::abort();
  return 0;
}
