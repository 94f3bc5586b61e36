// The bridgetrades program as a separate process: its exit codes and messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ShellCommand.h"

namespace {

/// Runs the program through the shell with `environment` prefixed (e.g. "env -u DISPLAY").
Outcome Launch(const std::string& environment, const std::string& arguments) {
  // `environment` is simply put in front of the program path, so it can also be the left side of a
  // pipe, such as "echo 'frames 1' |", which feeds the program's standard input. An empty string
  // leaves a plain launch.
  return RunShellCommand(environment + " " + BRIDGETRADES_PATH + " " + arguments);
}

TEST(Process, WithoutADisplayTheWindowModeSaysSoAndPointsToHeadless) {
  // Both display variables are removed, and so is the SDL driver choice, since a value such as
  // "dummy" would let a window open without any display.
  const Outcome run = Launch("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--scene Scenes/Sample");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST(Process, AHeadlessScriptRunsTheSampleAndItsExitCodeTellsTheOutcome) {
  const auto folder = std::filesystem::temp_directory_path() / ("bt-process-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "ok.txt") << "tap /Canvas/SafeArea/Panel/Button\nexpect /Controller SampleController.clicks == 1\n";
  std::ofstream(folder / "fails.txt") << "frames 1\n\nexpect /Controller SampleController.clicks == 2\n";
  const std::string common = "--headless --scene Scenes/Sample --data-dir " + folder.string() + " --script ";
  const Outcome ok = Launch("", common + (folder / "ok.txt").string());
  EXPECT_EQ(ok.exitCode, 0) << ok.output;
  const Outcome fails = Launch("", common + (folder / "fails.txt").string());
  EXPECT_EQ(fails.exitCode, 1) << fails.output;
  EXPECT_NE(fails.output.find("fails.txt:3: expected /Controller SampleController.clicks == 2, found 0"), std::string::npos)
      << fails.output;
  // "-" as the script name reads the script from standard input, here the one line from echo.
  const Outcome piped = Launch("echo 'expect /Canvas GameObject.active == true' |", common + "-");
  EXPECT_EQ(piped.exitCode, 0) << piped.output;
  std::filesystem::remove_all(folder);
}

TEST(Process, AutoplayNeverTouchesThePlayersDataFolder) {
  const auto home = std::filesystem::temp_directory_path() / ("bt-autoplay-home-" + std::to_string(::getpid()));
  const auto players = home / "bridgetrades";
  struct Case {
    const char* name;
    const char* settings;  // the player's settings file beforehand; null for no data folder at all
  };
  // The corrupt file is JSON cut off before its closing brace. It shows that autoplay neither
  // stops on such a file nor repairs or replaces it.
  for (const Case c : {Case{"no folder yet", nullptr}, Case{"a corrupt settings file", "{\"CurrentBridge\": 1.5"}}) {
    // Each case starts from an empty home, so what is found afterwards comes from this case alone.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    if (c.settings) {
      std::filesystem::create_directories(players);
      std::ofstream(players / "settings.json") << c.settings;
    }
    // There is no --data-dir here, unlike in the other tests: XDG_DATA_HOME moves the default
    // place instead, so the player's folder would be `players`, and the real one of whoever runs
    // the tests is left out of it.
    const Outcome run = Launch("env XDG_DATA_HOME=" + home.string(), "--headless --autoplay --runs 1 --skill 0 --seed 3");
    EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.output;
    if (!c.settings) {
      EXPECT_FALSE(std::filesystem::exists(players)) << c.name;
      continue;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(players)) names.push_back(entry.path().filename().string());
    // The whole listing is compared, so a log, a backup or a temporary file beside the settings
    // would fail the test as well.
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"}) << c.name;
    std::ifstream in(players / "settings.json");
    // The text is compared in full, so even rewriting the settings in another layout would be
    // noticed.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.settings) << c.name;
  }
  std::filesystem::remove_all(home);
}

TEST(Process, AReportThatCannotBeWrittenSaysWhereAndFails) {
  // /dev/null is not a folder, so nothing can be created beneath it whatever rights the test runs
  // with. The results must still be printed although the exit code is 1.
  const Outcome run = Launch("SDL_VIDEODRIVER=dummy", "--headless --autoplay --runs 1 --skill 1 --report /dev/null/report");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("/dev/null/report: cannot make the report folder"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("run 1: bridge complete"), std::string::npos) << "the runs are still told: " << run.output;
}

TEST(Process, ASkillGivenTwiceIsRefused) {
  // The two equal values have another between them, so comparing neighbours would not be enough to
  // find the repeat.
  const Outcome run = Launch("SDL_VIDEODRIVER=dummy", "--headless --autoplay --skill 0.5,0.9,0.5");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("--skill 0.5 is given twice"), std::string::npos) << run.output;
}

TEST(Process, BadCommandLinesExitWithTwo) {
  // These cover an unknown option, values of the wrong form, a skill list with one bad entry after
  // a good one, and minigame names that do not exist or climb out of their folder. Each answer
  // must mention --help.
  for (const char* arguments : {"--no-such-option", "--size 10by10", "--speed never", "--report out",
                                "--headless --autoplay --skill 0.5,2", "--headless --autoplay --skill 0.5,x",
                                "--minigame NoSuchGame", "--minigame ../Scenes/Game"}) {
    const Outcome run = Launch("", arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments << ": " << run.output;
    EXPECT_NE(run.output.find("--help"), std::string::npos) << run.output;
  }
  // The output is compared whole, so a log line printed next to the version would fail this.
  EXPECT_EQ(Launch("", "--version").output, "bridgetrades 0.1.0\n");
}

// "--location" fixes the position for every launch, and a position off the globe is refused before
// anything starts.
TEST(Process, TheLocationOptionFixesThePositionAndRefusesOneOffTheGlobe) {
  const auto folder = std::filesystem::temp_directory_path() / ("bt-location-" + std::to_string(::getpid()));
  const std::string common = "--headless --scene Scenes/Sample --data-dir " + folder.string();
  // One frame from standard input is enough: the position is reported during the launch, and the
  // script then ends with 0.
  const Outcome fixed = Launch("echo 'frames 1' |", common + " --location 47.6,-122.3 --script -");
  EXPECT_EQ(fixed.exitCode, 0) << fixed.output;
  EXPECT_NE(fixed.output.find("Location fixed at 47.6,-122.3 by --location"), std::string::npos) << fixed.output;
  // Latitude ends at 90 degrees, so 95 is refused while the longitude of 0 is fine. The exit code
  // is 2, as for other bad options.
  const Outcome offTheGlobe = Launch("", common + " --location 95,0");
  EXPECT_EQ(offTheGlobe.exitCode, 2) << offTheGlobe.output;
  EXPECT_NE(offTheGlobe.output.find("--location: '95,0': latitude must be"), std::string::npos) << offTheGlobe.output;
  std::filesystem::remove_all(folder);
}

// A command line that cannot run says what is wrong and stops before any service starts: no data
// folder, no local backend.
TEST(Process, AnOptionErrorStopsBeforeAnyServiceStarts) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  const auto folder = std::filesystem::temp_directory_path() / ("bt-option-error-" + std::to_string(::getpid()));
  // The cases mix values out of range, options that need another one, a repeated value and a
  // script file that does not exist. The last must also be found before start-up, not when the
  // script would first be read.
  for (const Case& c : {Case{"--headless --autoplay --runs 0", "--runs: Value 0 not in range 1 to 2147483647"},
                        Case{"--headless --json", "--json requires --autoplay"},
                        Case{"--headless --runs 3", "--runs requires --autoplay"},
                        Case{"--headless --skill 0.5", "--skill requires --autoplay"},
                        Case{"--autoplay", "--autoplay needs --headless"},
                        Case{"--headless --autoplay --skill 0.5,0.5", "--skill 0.5 is given twice"},
                        Case{"--headless --script /no/such/script.txt", "/no/such/script.txt"}}) {
    // The folder is removed before each launch, so if it exists afterwards, this launch created
    // it.
    std::filesystem::remove_all(folder);
    const Outcome run = Launch("SDL_VIDEODRIVER=dummy", std::string(c.arguments) + " --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 2) << c.arguments << ": " << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << ": " << run.output;
    // Together these two checks stand for "nothing started": no word of a backend in the output
    // and no data folder on disk, even though --data-dir names one.
    EXPECT_EQ(run.output.find("backend"), std::string::npos) << c.arguments << ": " << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder)) << c.arguments;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

