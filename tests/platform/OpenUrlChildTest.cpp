// The browser is started and left running: OpenURL returns while it runs, and the finished child
// is reaped (no zombie) without the frame loop waiting for it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/device/Device.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The state letter of process `pid` ('R', 'S', 'Z' ...), or 0 when there is no such process.
char ProcessState(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

/// A fake xdg-open first on PATH that writes its pid and runs until told to stop (or 30 s).
class FakeBrowser {
 public:
  FakeBrowser() : dir_(fs::temp_directory_path() / ("bt-fake-browser-" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
    std::ofstream script(dir_ / "xdg-open");
    script << "#!/bin/sh\necho $$ > '" << (dir_ / "pid").string() << "'\ni=0\n"
           << "while [ ! -e '" << (dir_ / "stop").string() << "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n";
    script.close();
    fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    setenv("PATH", (dir_.string() + ":" + savedPath_).c_str(), 1);
    Device::SetHeadless(false);
  }
  ~FakeBrowser() {
    Stop();
    Device::SetHeadless(true);
    setenv("PATH", savedPath_.c_str(), 1);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  [[nodiscard]] std::string Pid() const {
    std::ifstream file(dir_ / "pid");
    std::string pid;
    std::getline(file, pid);
    return pid;
  }
  void Stop() const { std::ofstream(dir_ / "stop").put('\n'); }

 private:
  fs::path dir_;
  std::string savedPath_;
};

TEST(OpenUrlChild, ReturnsWhileTheBrowserRunsAndReapsItOnceItEnds) {
  FakeBrowser browser;
  ASSERT_TRUE(Device::OpenURL("https://example.com/games"));
  ASSERT_TRUE(WaitFor([&] { return !browser.Pid().empty(); })) << "the fake browser never started";
  const std::string pid = browser.Pid();
  const char running = ProcessState(pid);
  EXPECT_TRUE(running != 0 && running != 'Z') << "OpenURL returned only after the browser had ended";

  browser.Stop();
  EXPECT_TRUE(WaitFor([&] { return ProcessState(pid) == 0; })) << "the ended browser was not reaped (state "
                                                              << ProcessState(pid) << ")";
}

}  // namespace
}  // namespace engine
