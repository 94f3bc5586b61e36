#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace {

using Clock = std::chrono::steady_clock;

// A writer process killed at any point of a save must leave either the previous complete file or
// a newer complete one, never a torn one. Each round kills at a different moment of a save: the
// parent measures how long one save takes and kills that far into the next one.
TEST(SettingsCrashTest, AWriterKilledMidSaveLeavesACompleteFile) {
  engine::ScopedTestServices services;
  const auto file = services.folder() / "settings.json";
  const std::string payload(2 * 1024 * 1024, 'p');  // big enough that a write takes a while
  constexpr int rounds = 12;

  for (int round = 0; round < rounds; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      engine::SettingsStore store(file);
      for (int generation = 1;; ++generation) {
        store.SetString("record", std::to_string(generation) + "|" + payload);  // one change, one write
        if (store.HasUnsavedChanges()) ::_exit(3);
        const char done = 1;
        if (::write(ready[1], &done, 1) != 1) ::_exit(4);
      }
    }
    ::close(ready[1]);
    char done;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    const auto saveStart = Clock::now();
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    const auto period = Clock::now() - saveStart;
    const auto killAt = Clock::now() + period * (round + 0.5) / rounds;
    while (Clock::now() < killAt) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::LogCapture log;
    engine::SettingsStore store(file);
    ASSERT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines().front().text.substr(0, 200);
    const std::string record = store.GetString("record");
    const auto bar = record.find('|');
    ASSERT_NE(bar, std::string::npos) << record.substr(0, 40);
    EXPECT_GE(std::stoi(record.substr(0, bar)), 3);
    EXPECT_EQ(record.substr(bar + 1), payload);
  }
}

}  // namespace
