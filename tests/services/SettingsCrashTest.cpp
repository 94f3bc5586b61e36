#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace {

// A writer process killed at an arbitrary point of its saves must leave either the previous
// complete file or a newer complete one: never a torn one.
TEST(SettingsCrashTest, AWriterKilledMidSaveLeavesACompleteFile) {
  engine::ScopedTestServices services;
  const auto file = services.folder() / "settings.json";
  const std::string payload(512 * 1024, 'p');  // big enough that a write takes a while

  for (int round = 0; round < 5; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      engine::SettingsStore store(file);
      for (int generation = 1;; ++generation) {
        store.SetInt("generation", generation);
        store.SetString("payload", payload + std::to_string(generation));
        if (!store.Save()) ::_exit(3);
        const char done = 1;
        if (::write(ready[1], &done, 1) != 1) ::_exit(4);
      }
    }
    ::close(ready[1]);
    // Kill it once it is well into its loop, most likely in the middle of a save.
    char done;
    for (int saves = 0; saves < 3 + round; ++saves) ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::LogCapture log;
    engine::SettingsStore store(file);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const int generation = store.GetInt("generation", 0);
    EXPECT_GE(generation, 3 + round);
    EXPECT_EQ(store.GetString("payload"), payload + std::to_string(generation));
  }
}

}  // namespace
