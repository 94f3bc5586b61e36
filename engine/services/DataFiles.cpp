#include "engine/services/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool Fail(const std::filesystem::path& file, std::string_view what, const std::string& reason = std::strerror(errno)) {
  Log::Error("Cannot " + std::string(what) + " \"" + file.string() + "\": " + reason);
  return false;
}

bool WriteFully(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool EnsureParent(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return !ec || Fail(file, "create the folder of", ec.message());
}

}  // namespace

std::optional<std::string> ReadAllText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

bool WriteAllText(const std::filesystem::path& file, std::string_view text) {
  if (!EnsureParent(file)) return false;
  // A reader sees the old file or the new one, never half of one: the text goes to a temporary
  // file that reaches the disk before it takes the real name.
  const std::filesystem::path temporary = file.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(temporary, "create");
  if (!WriteFully(fd, text) || ::fsync(fd) != 0) {
    Fail(temporary, "write");
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    Fail(file, "replace");
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself is durable only once the folder is flushed.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool AppendAllText(const std::filesystem::path& file, std::string_view text) {
  if (!EnsureParent(file)) return false;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(file, "open");
  const bool ok = WriteFully(fd, text);
  if (!ok) Fail(file, "append to");
  ::close(fd);
  return ok;
}

}  // namespace engine
