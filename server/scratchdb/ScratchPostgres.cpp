/*
 * Runs PostgreSQL's own command-line programs to make, serve and remove a private cluster. The
 * constructor finds them and calls Start, which makes the folder, runs initdb, forks the watchdog
 * and then starts the server; a failing step leaves its cause in reason_, and Stop undoes what was
 * done so far. Owner and watchdog share a pipe: the server's pid goes through it first, then one
 * byte on an orderly stop, while an end of file in place of that byte means the owner is gone.
 * NewDatabase and Sql need the server running.
 */
#include "server/scratchdb/ScratchPostgres.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bt::server {
namespace {

/// The newest PostgreSQL server programs installed, or "".
std::filesystem::path FindBinaries() {
  std::filesystem::path best;
  std::error_code error;
  // With the error code, a missing folder gives no entries instead of an exception, and the result
  // stays empty.
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
    const auto bin = entry.path() / "bin";
    if (!std::filesystem::exists(bin / "initdb") || !std::filesystem::exists(bin / "pg_ctl")) continue;
    // Version folders are numbers ("15"), so the longer name, then the larger, is newer.
    const std::string name = entry.path().filename().string();
    // `best` ends in "bin", so the version is its parent's name: ".../15/bin" gives "15".
    const std::string bestName = best.empty() ? "" : best.parent_path().filename().string();
    if (best.empty() || name.size() > bestName.size() || (name.size() == bestName.size() && name > bestName)) best = bin;
  }
  return best;
}

/// A loopback port nobody listens on at the moment.
int FreeLoopbackPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port left at zero asks the kernel to pick a free one, which getsockname then reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(socket);
  // Still 0 when bind or getsockname failed.
  return port;
}

std::string LastLines(const std::filesystem::path& file, std::size_t count) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::ostringstream text;
  // Of 12 lines with `count` 5, printing starts at index 7. With 3 lines it starts at 0, as the
  // unsigned subtraction would wrap around.
  for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) text << lines[i] << "\n";
  return text.str();
}

/// The watchdog: waits for the parent's word; when the pipe closes without it, the parent has died,
/// so the postmaster whose pid came first is shut down (at once, else killed after 10 s) and
/// `folder` removed. Only async-signal-safe calls here.
[[noreturn]] void Watch(int pipe, const char* folder) {
  pid_t postmaster = 0;
  // Without a whole pid there is no process to signal, so the watchdog just ends.
  if (::read(pipe, &postmaster, sizeof postmaster) != sizeof postmaster) ::_exit(0);
  char word = 0;
  // Blocks for as long as the owner lives: 1 means the byte came, 0 that the last write end was
  // closed.
  if (::read(pipe, &word, 1) == 1) ::_exit(0);
  ::kill(postmaster, SIGQUIT);
  const timespec tick{0, 50'000'000};
  // 200 waits of 50 ms make the 10 s. Signal 0 sends nothing and just tests whether the process
  // still exists.
  for (int wait = 0; wait < 200 && ::kill(postmaster, 0) == 0; ++wait) ::nanosleep(&tick, nullptr);
  ::kill(postmaster, SIGKILL);
  // The watchdog turns into rm through execv, because std::filesystem may allocate, which is not
  // allowed after a fork from a threaded process.
  const char* remove[] = {"/bin/rm", "-rf", folder, nullptr};
  ::execv(remove[0], const_cast<char* const*>(remove));
  ::_exit(0);
}

}  // namespace

ScratchPostgres& ScratchPostgres::Shared() {
  // Destroyed at exit, which stops the cluster.
  static ScratchPostgres cluster;
  return cluster;
}

ScratchPostgres::ScratchPostgres() {
  binaries_ = FindBinaries();
  if (binaries_.empty()) {
    reason_ = "no PostgreSQL server programs under /usr/lib/postgresql/*/bin (install the postgresql package)";
    return;
  }
  available_ = Start();
  if (!available_) Stop();
}

ScratchPostgres::~ScratchPostgres() { Stop(); }

int ScratchPostgres::RunTool(const std::string& tool, const std::vector<std::string>& arguments, const std::filesystem::path& log) const {
  std::vector<std::string> command;
  // initdb and the server refuse to run as root.
  if (!owner_.empty()) command = {"/usr/sbin/runuser", "-u", owner_, "--"};
  command.push_back((binaries_ / tool).string());
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of `command`, which therefore must not change from here on.
  for (std::string& part : command) argv.push_back(part.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The child opens the log before runuser switches user, so the owner needs no right to it.
  // Appending keeps the output of earlier tools.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  // Must follow the opening of stdout, or stderr would go to the old stdout.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // A signal may interrupt the wait; giving up then would leave the child unreaped and its status
  // unknown.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A tool ended by a signal has no exit status and counts as -1 too.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ScratchPostgres::Start() {
  // mkdtemp replaces the X's in place, so `pattern` then holds the real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "bt-postgres-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    reason_ = "cannot make a scratch folder for PostgreSQL";
    return false;
  }
  // Set once the folder exists, so Stop removes nothing that was not made here.
  folder_ = pattern;
  if (::geteuid() == 0) {
    // Debian's package makes the user "postgres"; "nobody" exists everywhere else.
    const passwd* user = ::getpwnam("postgres");
    if (!user) user = ::getpwnam("nobody");
    // mkdtemp gives access to the creating user alone, so without the change of owner initdb could
    // not enter the folder.
    if (!user || ::chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
      reason_ = "running as root, and no unprivileged user may own the scratch folder for initdb";
      return false;
    }
    owner_ = user->pw_name;
  }
  const std::filesystem::path log = folder_ / "tools.log";
  // "trust" lets the superuser "bt" connect without a password, which Url, createdb and psql rely
  // on.
  if (RunTool("initdb", {"-D", (folder_ / "data").string(), "-U", "bt", "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync"}, log) != 0) {
    reason_ = "initdb cannot run here: " + LastLines(log, 5);
    return false;
  }
  int pipe[2];
  // Close-on-exec keeps the write end out of the server and the tools. A server holding it would
  // keep the pipe open after the owner's death, and the watchdog would wait on.
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    reason_ = "cannot make the watchdog's pipe";
    return false;
  }
  watchdogPid_ = ::fork();
  if (watchdogPid_ == 0) {
    // The watchdog keeps only its pipe: a listening socket or connection of this process left open
    // in it would outlive the process.
    constexpr int kWatchedPipe = 3;
    // Everything above descriptor 3 is closed next, including the child's own copy of the write
    // end, which would otherwise hide the end of file it waits for.
    if (pipe[0] != kWatchedPipe) ::dup2(pipe[0], kWatchedPipe);
    ::close_range(kWatchedPipe + 1, ~0U, 0);
    Watch(kWatchedPipe, folder_.c_str());
  }
  ::close(pipe[0]);
  watchdog_ = pipe[1];
  // Another program may take the free port before the server binds it: try a few.
  for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
    // Chosen anew on each attempt, as the previous port may be the reason for the failure.
    port_ = FreeLoopbackPort();
    // Durability is not the point of a throw-away cluster, and a test run starts many at once.
    const std::string options = "-c listen_addresses=127.0.0.1 -c port=" + std::to_string(port_) + " -c unix_socket_directories=" +
                                folder_.string() + " -c fsync=off -c max_connections=300 -c shared_buffers=32MB";
    // With -w pg_ctl returns once the server is ready or 30 s have passed, so status 0 means that
    // connections are accepted.
    running_ = RunTool("pg_ctl", {"-D", (folder_ / "data").string(), "-l", (folder_ / "server.log").string(), "-w", "-t", "30", "-o",
                                  options, "start"},
                       log) == 0;
  }
  if (!running_) {
    reason_ = "the scratch PostgreSQL server did not start: " + LastLines(folder_ / "server.log", 5);
    return false;
  }
  // The first line of postmaster.pid is the server's process id.
  std::ifstream pidFile(folder_ / "data" / "postmaster.pid");
  pid_t postmaster = 0;
  pidFile >> postmaster;
  if (::write(watchdog_, &postmaster, sizeof postmaster) != sizeof postmaster) {
    reason_ = "cannot tell the watchdog the server's process";
    return false;
  }
  return true;
}

// May run twice, after a failed Start and again in the destructor, so each part checks and then
// resets its own state. The server stops before the watchdog is dismissed, which keeps the cluster
// watched during the shutdown.
void ScratchPostgres::Stop() {
  if (running_) {
    (void)RunTool("pg_ctl", {"-D", (folder_ / "data").string(), "-m", "fast", "-w", "-t", "30", "stop"}, folder_ / "tools.log");
    running_ = false;
  }
  if (watchdog_ >= 0) {
    // The value does not matter, just that a byte arrives before the pipe closes.
    const char word = 1;
    (void)!::write(watchdog_, &word, 1);
    ::close(watchdog_);
    watchdog_ = -1;
    ::waitpid(watchdogPid_, nullptr, 0);
  }
  if (!folder_.empty()) {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
  }
}

std::string ScratchPostgres::Url(const std::string& database) const {
  return "postgresql://bt@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

std::string ScratchPostgres::NewDatabase() {
  // Counts from bt_1; a failed createdb uses up its number too.
  const std::string name = "bt_" + std::to_string(++databases_);
  const std::filesystem::path log = folder_ / "tools.log";
  if (RunTool("createdb", {"-h", "127.0.0.1", "-p", std::to_string(port_), "-U", "bt", name}, log) != 0) throw std::runtime_error("createdb " + name + " failed: " + LastLines(log, 3));
  return Url(name);
}

bool ScratchPostgres::Sql(const std::string& name, const std::string& sql) {
  // -X skips the user's psqlrc. psql sends the -c text as one request, so several statements form
  // one transaction unless the text has its own BEGIN or COMMIT.
  return RunTool("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1", "-p", std::to_string(port_), "-U", "bt", "-d", name,
                          "-c", sql},
                 folder_ / "tools.log") == 0;
}

std::string ScratchPostgres::ServerLog() const { return LastLines(folder_ / "server.log", 20); }

}  // namespace bt::server
