// The game run from a folder of its own, as installed: where it finds its assets and where it logs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ShellCommand.h"

namespace {

namespace fs = std::filesystem;

/// A prefix with bin/bridgetrades (a link to the built game), beside the build tree's own layout.
class RelocatedGame : public ::testing::Test {
 protected:
  RelocatedGame() : prefix(fs::path(BRIDGETRADES_PATH).parent_path() / ("relocated-" + std::to_string(::getpid()))) {
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    std::error_code linked;
    fs::create_hard_link(BRIDGETRADES_PATH, prefix / "bin" / "bridgetrades", linked);
    if (linked) fs::copy_file(BRIDGETRADES_PATH, prefix / "bin" / "bridgetrades");
    std::ofstream(prefix / "quit.txt") << "frames 2\n";
  }
  ~RelocatedGame() override { fs::remove_all(prefix); }

  /// `folder` (under the prefix) made a link to the source tree's assets.
  void LinkAssets(const fs::path& folder) {
    fs::create_directories((prefix / folder).parent_path());
    fs::create_directory_symlink(BT_ASSETS_DIR, prefix / folder);
  }
  /// `folder` (under the prefix) made an assets folder without the sample scene.
  void EmptyAssets(const fs::path& folder) { fs::create_directories(prefix / folder / "Scenes"); }

  /// The game's sample scene run headless from the prefix, with no assets named unless `environment`
  /// or `arguments` name them.
  Outcome Run(const std::string& environment, const std::string& arguments) {
    return RunShellCommand("cd " + prefix.string() + " && env -u BRIDGETRADES_ASSETS XDG_DATA_DIRS=" +
                           (prefix / "xdg").string() + " " + environment +
                           " bin/bridgetrades --headless --scene Scenes/Sample --data-dir data --script quit.txt " + arguments);
  }

  fs::path prefix;
};

TEST_F(RelocatedGame, FindsItsAssetsBesideItselfThenUnderTheDataDirsUnlessTold) {
  struct Case {
    const char* what;
    const char* besideBin;  // share/bridgetrades: "assets", "empty" or ""
    const char* dataDirs;   // xdg/bridgetrades: "assets", "empty" or ""
    std::string environment, arguments;
    int exitCode;
    std::string message;  // in the output
  };
  const std::string chosen = "PREFIX/chosen";
  const Case cases[] = {
      {"installed layout", "assets", "", "", "", 0, ""},
      {"beside the program comes first", "assets", "empty", "", "", 0, ""},
      {"XDG_DATA_DIRS", "", "assets", "", "", 0, ""},
      {"--assets wins", "empty", "empty", "", "--assets " + chosen, 0, ""},
      {"BRIDGETRADES_ASSETS wins", "empty", "empty", "BRIDGETRADES_ASSETS=" + chosen, "", 0, ""},
      {"--assets is used as given", "assets", "assets", "", "--assets PREFIX/xdg", 1, "Scenes/Sample"},
      {"nowhere", "", "", "", "", 1,
       "cannot find the game's assets (looked in PREFIX/share/bridgetrades, PREFIX/xdg/bridgetrades, assets)"},
      {"a missing --assets", "assets", "", "", "--assets PREFIX/none", 2, "--assets: PREFIX/none is not a folder"},
  };
  const auto expand = [&](std::string text) {
    for (std::size_t at; (at = text.find("PREFIX")) != std::string::npos;) text.replace(at, 6, prefix.string());
    return text;
  };
  for (const Case& c : cases) {
    fs::remove_all(prefix / "share");
    fs::remove_all(prefix / "xdg");
    fs::remove_all(prefix / "chosen");
    LinkAssets("chosen");
    for (const auto& [layout, folder] :
         {std::pair{c.besideBin, fs::path("share/bridgetrades")}, std::pair{c.dataDirs, fs::path("xdg/bridgetrades")}}) {
      if (std::string(layout) == "assets") LinkAssets(folder);
      if (std::string(layout) == "empty") EmptyAssets(folder);
    }
    const Outcome run = Run(expand(c.environment), expand(c.arguments));
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find(expand(c.message)), std::string::npos) << c.what << "\n" << run.output;
  }
}

TEST_F(RelocatedGame, LogsToTheFileItIsGivenAndSaysWhenItCannot) {
  LinkAssets("share/bridgetrades");
  const Outcome logged = Run("", "--log-file game.log");
  ASSERT_EQ(logged.exitCode, 0) << logged.output;
  std::ostringstream file;
  file << std::ifstream(prefix / "game.log").rdbuf();
  EXPECT_NE(file.str().find("[info] Random seed"), std::string::npos) << file.str();
  EXPECT_EQ(logged.output.find("[info]"), std::string::npos) << logged.output;

  const Outcome unwritable = Run("", "--log-file no/such/folder/game.log");
  EXPECT_EQ(unwritable.exitCode, 2) << unwritable.output;
  EXPECT_NE(unwritable.output.find("--log-file: cannot write no/such/folder/game.log"), std::string::npos) << unwritable.output;
}

}  // namespace
