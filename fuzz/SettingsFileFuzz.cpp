// libFuzzer target: the key-value settings file as the store loads it at start.
#include "engine/services/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = bt::fuzz::ScratchFolder() / "settings";
  std::filesystem::remove_all(folder);
  bt::fuzz::WriteFile(folder / "settings.json", bt::fuzz::AsText(data, size));
  {
    engine::SettingsStore store(folder / "settings.json");
    store.SetString("fuzzed", "yes");
  }
  // Whatever was read, what the store wrote back reads again and keeps the new value.
  const engine::SettingsStore again(folder / "settings.json");
  if (again.GetString("fuzzed") != "yes") std::abort();
  return 0;
}
