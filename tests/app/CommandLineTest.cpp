/*
 * Calls the command-line entry point inside the test process and judges it by its exit code and by
 * what it prints on stderr. A fixture gives each test a data folder named after the process id and
 * removes it afterwards, so settings and script files written for a case go with it. A refused
 * option must give 2, a failed script or scene 1, and success 0.
 */
#include "app/CommandLine.h"
#include "app/game/GameModes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace app {
namespace {

class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : folder(std::filesystem::temp_directory_path() / ("bt-cli-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
  }
  ~CommandLineTest() override { std::filesystem::remove_all(folder); }

  // The program name and data folder go in front before argv is built, because argv borrows its
  // pointers from the strings in `arguments`; changing the vector later would leave them dangling.
  // Both streams are captured, but stdout is thrown away.
  int Run(std::vector<std::string> arguments, std::string* stderrText = nullptr) {
    arguments.insert(arguments.begin(), {"bridgetrades", "--data-dir", folder.string()});
    std::vector<const char*> argv;
    for (const auto& a : arguments) argv.push_back(a.c_str());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), GameModes());
    const std::string err = testing::internal::GetCapturedStderr();
    (void)testing::internal::GetCapturedStdout();
    if (stderrText) *stderrText = err;
    return code;
  }
  std::string Write(const std::string& name, const std::string& text) {
    const auto file = folder / name;
    std::ofstream(file) << text;
    return file.string();
  }

  std::filesystem::path folder;
};

TEST_F(CommandLineTest, BadOptionsAndValuesAreClearErrorsWithExitCodeTwo) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const std::string notJson = Write("settings.json", "{ not json");
  // "12x" has no height and fails as a format, while "0x100" reads as width 0 by height 100 and
  // fails the range instead.
  for (const Case& c : {Case{{"--bogus"}, "--bogus"}, Case{{"--size", "12x"}, "--size: expected WIDTHxHEIGHT"},
                        Case{{"--size", "0x100"}, "between 16 and 16384"}, Case{{"--speed", "0"}, "--speed"},
                        Case{{"--speed", "fast"}, "--speed"},
                        Case{{"--log-level", "loud"}, "--log-level: expected debug, info, warning or error, found 'loud'"},
                        Case{{"--seed", "minus"}, "--seed"}, Case{{"--config", (folder / "none.json").string()}, "--config"},
                        Case{{"--config", notJson}, "--config"}, Case{{"--script", (folder / "none.txt").string()}, "none.txt"},
                        Case{{"--headless", "extra"}, "extra"}}) {
    std::string err;
    EXPECT_EQ(Run(c.arguments, &err), 2) << c.arguments.front();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST_F(CommandLineTest, AScriptRunHeadlessAndReportsItsOutcomeAsTheExitCode) {
  // The scene starts with no clicks, so expecting 0 passes and 9 fails; the failing line is the
  // second, hence "bad.txt:2".
  const std::string good = Write("good.txt", "frames 3\nexpect /Controller SampleController.clicks == 0\n");
  const std::string bad = Write("bad.txt", "frames 1\nexpect /Controller SampleController.clicks == 9\n");
  EXPECT_EQ(Run({"--headless", "--scene", "Scenes/Sample", "--size", "800x600", "--script", good}), 0);
  std::string err;
  EXPECT_EQ(Run({"--headless", "--scene", "Scenes/Sample", "--script", bad}, &err), 1);
  EXPECT_NE(err.find("bad.txt:2: expected"), std::string::npos) << err;
}

TEST_F(CommandLineTest, AMissingSceneFailsWithExitCodeOne) {
  std::string err;
  // The arguments themselves are well formed, so this is a failure to run (1), not a usage error
  // (2).
  EXPECT_EQ(Run({"--headless", "--scene", "Scenes/NoSuchScene", "--script", Write("s.txt", "quit\n")}, &err), 1);
  EXPECT_NE(err.find("Scenes/NoSuchScene"), std::string::npos) << err;
}

TEST_F(CommandLineTest, VersionAndHelpSucceed) {
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(Run({"--help"}), 0);
}

}  // namespace
}  // namespace app
