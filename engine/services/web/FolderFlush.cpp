// The data folder is an IndexedDB file system in the browser: each write is copied to IndexedDB
// (tools/web/data-folder.js queues the copies, one at a time), so a reload finds it.
#include "engine/services/FolderFlush.h"

#include <emscripten.h>

namespace engine {

void FlushFolder(const std::filesystem::path&) {
  EM_ASM({ Module.persistDataFolder(); });
}

}  // namespace engine
