#include "server/backend/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace bt::server {

void EnsureOwnerOnlyFile(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // fchmod as well: the open mode applies only to a file it creates, and only under the umask.
  const bool ok = fd >= 0 && fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  const int reason = errno;
  if (fd >= 0) close(fd);
  if (!ok) throw std::runtime_error("cannot make \"" + file.string() + "\" private (mode 0600): " + std::strerror(reason));
}

}  // namespace bt::server
