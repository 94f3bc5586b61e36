#pragma once
// A bridgetrades-backend process of its own over a given database, for tests of several
// processes on one database. It serves on a free loopback port, announced in its log on standard
// error; a thread keeps reading that log, so a chatty process never blocks on a full pipe.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace bt::testing {

class BackendProcess {
 public:
  /// Starts the command over `database` with the shared TLS identity and waits, at most 30 s,
  /// for it to say where it serves.
  /// `more` are further options.
  BackendProcess(const std::string& database, const std::filesystem::path& certificate, const std::filesystem::path& key,
                 const std::string& apiKey, const std::vector<std::string>& more = {}) {
    std::vector<std::string> command = {BT_BACKEND_EXE, "--database", database, "--port",  "0",        "--api-key",
                                        apiKey,         "--cert",     certificate, "--key", key.string()};
    command.insert(command.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (std::string& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for the backend's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    output_ = output[0];
    if (spawned != 0) {
      pid_ = -1;
      ::close(output_);
      throw std::runtime_error("cannot start " + command[0]);
    }
    reader_ = std::thread([this] { ReadOutput(); });
    try {
      AwaitAddress(std::chrono::steady_clock::now() + std::chrono::seconds(30));
    } catch (...) {
      Stop();
      throw;
    }
  }
  ~BackendProcess() { Stop(); }
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  /// "https://127.0.0.1:PORT".
  [[nodiscard]] const std::string& address() const { return address_; }
  /// Ends the process at once, as a crash or an operator's kill -9 would.
  void Kill() {
    Signal(SIGKILL);
    Reap();
  }

 private:
  void Signal(int signal) const {
    if (pid_ > 0) ::kill(pid_, signal);
  }
  void Reap() {
    if (pid_ <= 0) return;
    // SIGTERM stops the server within its read time-out; past 20 s something is wrong.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      ::poll(nullptr, 0, 10);
    }
    pid_ = -1;
  }
  void Stop() {
    Signal(SIGTERM);
    Reap();
    if (reader_.joinable()) reader_.join();  // the pipe ends with the process
    ::close(output_);
  }
  void ReadOutput() {
    char buffer[512];
    for (ssize_t got; (got = ::read(output_, buffer, sizeof buffer)) != 0;) {
      if (got < 0) {
        if (errno == EINTR) continue;
        break;
      }
      const std::lock_guard lock(mutex_);
      text_.append(buffer, static_cast<std::size_t>(got));
      changed_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }
  void AwaitAddress(std::chrono::steady_clock::time_point deadline) {
    const std::regex serving(R"(serving on (https://[0-9.]+:[0-9]+))");
    std::smatch found;
    std::unique_lock lock(mutex_);
    while (!std::regex_search(text_, found, serving)) {
      if (ended_ || changed_.wait_until(lock, deadline) == std::cv_status::timeout)
        throw std::runtime_error("the backend did not say where it serves; it wrote: " + text_);
    }
    address_ = found[1];
  }

  pid_t pid_ = -1;
  int output_ = -1;
  std::string address_;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string text_;
  bool ended_ = false;
};

}  // namespace bt::testing
