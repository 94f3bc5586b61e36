#pragma once
// A bridgetrades-backend process of its own over a given database, for tests of several
// processes on one database. It serves on a free loopback port, announced on its standard output.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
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
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    output_ = output[0];
    if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
    AwaitAddress(std::chrono::steady_clock::now() + std::chrono::seconds(30));
  }
  ~BackendProcess() {
    Signal(SIGTERM);
    Reap();
    ::close(output_);
  }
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
  void AwaitAddress(std::chrono::steady_clock::time_point deadline) {
    std::string text;
    const std::regex serving(R"(serving on (https://[0-9.]+:[0-9]+))");
    std::smatch found;
    while (!std::regex_search(text, found, serving)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      pollfd ready{output_, POLLIN, 0};
      char buffer[512];
      const ssize_t got = left > 0 && ::poll(&ready, 1, static_cast<int>(left)) == 1 ? ::read(output_, buffer, sizeof buffer) : 0;
      if (got <= 0) throw std::runtime_error("the backend did not say where it serves; it wrote: " + text);
      text.append(buffer, static_cast<std::size_t>(got));
    }
    address_ = found[1];
  }

  pid_t pid_ = -1;
  int output_ = -1;
  std::string address_;
};

}  // namespace bt::testing
