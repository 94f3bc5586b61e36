// libFuzzer target: the decoded address under "/play/" that picks a file of the served game. Whatever
// it is, the file found lies inside the game's folder, never at the secret beside it or behind the
// link that leads out.
#include "fuzz/FuzzSupport.h"
#include "server/backend/GameFiles.h"

namespace {

struct GameFolder {
  std::filesystem::path root = bt::fuzz::ScratchFolder() / "game";

  GameFolder() {
    bt::fuzz::WriteFile(root / "index.html", "<!doctype html>");
    bt::fuzz::WriteFile(root / "sub" / "game.wasm", "\0asm");
    bt::fuzz::WriteFile(bt::fuzz::ScratchFolder() / "secret.txt", "secret");
    std::filesystem::create_directory_symlink(bt::fuzz::ScratchFolder(), root / "out");
    root = std::filesystem::canonical(root);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const GameFolder game;
  const auto file = bt::server::GameFileOf(game.root, bt::fuzz::AsText(data, size));
  if (file && file->string().rfind(game.root.string() + "/", 0) != 0) std::abort();
  return 0;
}
