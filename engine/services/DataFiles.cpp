/*
 * Reads, replaces, appends to and sets aside whole files, with care that a crash or a failed write
 * does not cost the old contents. WriteAllText fills a temporary file beside the target, flushes
 * it and renames it into place; RemoveStaleTemporaries later clears what interrupted writes left
 * behind. SetAside and CopyAside keep a file under a time-stamped name. Failures to write, move or
 * copy are logged through Fail and reported as false or nullopt.
 */
#include "engine/services/DataFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/services/FolderFlush.h"

namespace engine {
namespace {

// The default reason is evaluated at each call, so nothing that can change errno may run between
// the failing system call and Fail. Callers holding an error_code pass its message instead.
bool Fail(const std::filesystem::path& file, std::string_view what, const std::string& reason = std::strerror(errno)) {
  Log::Error("Cannot " + std::string(what) + " \"" + file.string() + "\": " + reason);
  return false;
}

// write may take part of the text: if it accepts 4 of 10 bytes, the loop goes on with the other 6.
// A call interrupted by a signal is repeated.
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

/// A name for this write's temporary file that no other write, here or in another process, uses.
std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
  static std::atomic<unsigned long> writes{0};
  // The third write of process 412 to "a.json" gets "a.json.tmp-412-2": the id separates
  // processes, the atomic counter the writes within one.
  return file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
}

/// The writer's process id in a temporary file name made by TemporaryFor, or 0.
pid_t WriterOf(std::string_view suffix) {
  const std::size_t dash = suffix.find('-');
  if (dash == std::string_view::npos || dash == 0) return 0;
  long pid = 0;
  const auto [end, problem] = std::from_chars(suffix.data(), suffix.data() + dash, pid);
  // "412-2" gives 412. Digits must fill everything before the dash, so "4x-2" gives 0.
  return problem == std::errc() && end == suffix.data() + dash ? static_cast<pid_t>(pid) : 0;
}

// Signal 0 tests for the process without signalling it, and EPERM means it exists but belongs to
// someone else. Zero is ruled out first, because kill would take it as the caller's own process
// group.
[[nodiscard]] bool IsRunning(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

/// "<name>.<what>-<UTC time stamp>[-n]" beside `file`, not yet taken.
std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view what) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = file.string() + "." + std::string(what) + "-" + stamp;
  std::filesystem::path name = base;
  std::error_code ec;
  // A second file set aside within the same second gets "-2", the next "-3".
  for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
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
  // An empty file yields an empty string, not nullopt: inserting no characters sets the fail bit
  // on text, while only in is checked.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

bool WriteAllText(const std::filesystem::path& file, std::string_view text) {
  if (!EnsureParent(file)) return false;
  // A reader sees the old file or the new one, never half of one: the text goes to a temporary
  // file that reaches the disk before it takes the real name.
  const std::filesystem::path temporary = TemporaryFor(file);
  // O_EXCL refuses a name that already exists. The owner-only mode stays with the file through the
  // rename, so the replaced file has it too.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(temporary, "create");
  if (!WriteFully(fd, text) || ::fsync(fd) != 0) {
    // Logged before close and unlink, which could overwrite errno.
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
  FlushFolder(file.has_parent_path() ? file.parent_path() : ".");
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string prefix = file.filename().string() + ".tmp";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // For "a.json.tmp-412-2" the suffix is "-412-2" and the writer 412, whose file stays while
    // that other process runs. A bare ".tmp" is stale, as is a dash with no readable id after it;
    // ".tmpx" is left alone.
    const std::string_view suffix = std::string_view(name).substr(prefix.size());
    // This process writes synchronously, so none of its own temporaries is in flight now.
    const bool stale = suffix.empty() || (suffix.starts_with('-') && (WriterOf(suffix.substr(1)) == ::getpid() ||
                                                                       !IsRunning(WriterOf(suffix.substr(1)))));
    if (stale) std::filesystem::remove(entry.path(), ec);
  }
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view what) {
  const std::filesystem::path aside = AsideName(file, what);
  if (::rename(file.c_str(), aside.c_str()) != 0) {
    Fail(file, "set aside");
    return std::nullopt;
  }
  return aside;
}

std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view what) {
  const std::filesystem::path aside = AsideName(file, what);
  std::error_code ec;
  // The original stays in place, unlike in SetAside. With no options given, copy_file fails rather
  // than overwrite an existing target.
  if (!std::filesystem::copy_file(file, aside, ec)) {
    Fail(file, "copy aside", ec.message());
    return std::nullopt;
  }
  return aside;
}

bool AppendAllText(const std::filesystem::path& file, std::string_view text) {
  if (!EnsureParent(file)) return false;
  // Appends in place without a temporary file, so a write that fails midway can leave the first
  // part of the text behind.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(file, "open");
  const bool ok = WriteFully(fd, text);
  if (!ok) Fail(file, "append to");
  ::close(fd);
  // The open may have created the file, and its folder entry needs flushing too.
  if (ok) FlushFolder(file.has_parent_path() ? file.parent_path() : ".");
  return ok;
}

}  // namespace engine
