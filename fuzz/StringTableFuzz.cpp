// libFuzzer target: XML string tables as the localizer loads them from the packaged "Strings"
// folder, then a look-up and a token substitution in the language they define.
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "fuzz/FuzzSupport.h"
#include "src/localization/Localizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::ScopedTestServices services;
  static const std::filesystem::path root = [] {
    const std::filesystem::path made = bt::fuzz::ScratchFolder() / "assets";
    engine::Resources::SetDefaultRoot(made);
    return made;
  }();
  bt::fuzz::WriteFile(root / "Strings" / "Fuzz.xml", bt::fuzz::AsText(data, size));
  engine::World world;
  Localizer::instance.reset();
  Localizer::InitializeInstance();
  (void)Localizer::Translate("${Menu/Title} and ${Missing}");
  for (const std::string& key : Localizer::Strings().keys()) (void)Localizer::Translate("${" + key + "}");
  Localizer::instance.reset();
  return 0;
}
