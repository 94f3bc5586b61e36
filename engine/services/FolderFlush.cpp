/*
 * Opens the folder read-only just to fsync it; a folder that cannot be opened is silently skipped.
 */
#include "engine/services/FolderFlush.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

void FlushFolder(const std::filesystem::path& folder) {
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace engine
