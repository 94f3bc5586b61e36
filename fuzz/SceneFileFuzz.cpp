// libFuzzer target: scene and template files, read and built (not brought up) with every
// component type of the game registered. The input is both a scene and a template that a fixed
// scene instantiates.
#include "app/game/GameTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "fuzz/FuzzSupport.h"

// Once, before the first input: the game's types, as the game registers them at start-up.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  app::RegisterGameTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::ScopedTestServices services;
  static const std::filesystem::path root = [] {
    const std::filesystem::path made = bt::fuzz::ScratchFolder() / "assets";
    bt::fuzz::WriteFile(made / "Scenes" / "UsesTemplate.json", R"({"objects": [{"name": "Made", "template": "Prefabs/Fuzz"}]})");
    engine::Resources::SetDefaultRoot(made);
    return made;
  }();
  const std::string_view text = bt::fuzz::AsText(data, size);
  bt::fuzz::WriteFile(root / "Scenes" / "Fuzz.json", text);
  bt::fuzz::WriteFile(root / "Prefabs" / "Fuzz.json", text);
  for (const char* scene : {"Scenes/Fuzz", "Scenes/UsesTemplate"}) {
    engine::World world;
    try {
      (void)engine::BuildSceneFile(world, scene);
    } catch (const engine::SceneError&) {
    } catch (const engine::AssetError&) {
    }
  }
  return 0;
}
