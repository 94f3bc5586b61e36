#pragma once
// Where the running program's executable lies, for files installed relative to it.
#include <filesystem>

namespace engine {

/// The folder of the running executable (links resolved); empty when the system cannot say.
[[nodiscard]] std::filesystem::path ExecutableFolder();

}  // namespace engine
