#pragma once
// Makes what was just written in a folder of the data folder last: on the desktop the folder's own
// entry reaches the disk; in the browser the page's persistent storage is brought up to date.
#include <filesystem>

namespace engine {

void FlushFolder(const std::filesystem::path& folder);

}  // namespace engine
