/*
 * Reads the Linux link /proc/self/exe without throwing; a failed read gives an empty path.
 */
#include "engine/core/ExecutableFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace engine
