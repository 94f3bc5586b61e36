/*
 * Checks the settings store, a file of named integers and strings that is written on each change:
 * values survive a relaunch, a bad value costs its own key, and temporary files of running writers
 * are left alone. Tests compare the running store, a second SettingsStore opened on the same path
 * to see what is on disk, and the raw file text. Relaunching makes the running store load from
 * disk again, and log captures made beforehand show what that load reported.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  engine::ScopedTestServices services;
  [[nodiscard]] fs::path File() const { return services.folder() / "settings.json"; }
  /// The copies of corrupt settings files kept beside the store.
  [[nodiscard]] std::vector<fs::path> AsideCopies() const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(services.folder()))
      if (entry.path().filename().string().starts_with("settings.json.corrupt-")) copies.push_back(entry.path());
    return copies;
  }
};

TEST_F(SettingsStoreTest, ValuesSurviveARelaunch) {
  engine::Settings().SetInt("CurrentBridge", 3);
  engine::Settings().SetString("VM_Email", "ann@example.com");
  // Quotes, a backslash and a newline need escaping in JSON, so this value checks that writing and
  // reading undo each other.
  engine::Settings().SetString("quote", "a \"quoted\" \\ line\nand more");
  engine::Settings().SetInt("negative", -7);
  ASSERT_TRUE(engine::Settings().Save());

  services.Relaunch();
  EXPECT_EQ(engine::Settings().GetInt("CurrentBridge", 0), 3);
  EXPECT_EQ(engine::Settings().GetString("VM_Email", ""), "ann@example.com");
  EXPECT_EQ(engine::Settings().GetString("quote"), "a \"quoted\" \\ line\nand more");
  EXPECT_EQ(engine::Settings().GetInt("negative"), -7);
}

TEST_F(SettingsStoreTest, AValueTheFileHoldsAlreadyIsNotWrittenAgain) {
  engine::Settings().SetInt("CurrentBridge", 1);
  engine::Settings().SetString("VM_Email", "ann@example.com");
  // A marker only a write would replace.
  ASSERT_TRUE(engine::WriteAllText(File(), "{\"marker\": 1}\n"));
  // The running store does not know that the file was replaced. Setting equal values and saving
  // must find nothing to write, so the marker survives.
  engine::Settings().SetInt("CurrentBridge", 1);
  engine::Settings().SetString("VM_Email", "ann@example.com");
  ASSERT_TRUE(engine::Settings().Save());
  EXPECT_TRUE(engine::SettingsStore(File()).HasKey("marker"));
  engine::Settings().SetString("CurrentBridge", "1");  // another kind of value is a change
  EXPECT_FALSE(engine::SettingsStore(File()).HasKey("marker"));
  EXPECT_EQ(engine::SettingsStore(File()).GetString("CurrentBridge"), "1");
}

TEST_F(SettingsStoreTest, ChangesAreOnDiskAtOnce) {
  engine::Settings().SetInt("CompletedABridge", 1);
  // No Save comes before this, so the value can be here only if SetInt wrote it.
  engine::SettingsStore secondReader(File());
  EXPECT_EQ(secondReader.GetInt("CompletedABridge", 0), 1);
  engine::Settings().DeleteKey("CompletedABridge");
  EXPECT_FALSE(engine::SettingsStore(File()).HasKey("CompletedABridge"));
  EXPECT_FALSE(engine::Settings().HasUnsavedChanges());
}

TEST_F(SettingsStoreTest, MissingKeysAndOtherTypesReadAsTheDefault) {
  engine::Settings().SetInt("number", 5);
  engine::Settings().SetString("text", "five");
  EXPECT_EQ(engine::Settings().GetInt("missing", 42), 42);
  EXPECT_EQ(engine::Settings().GetString("missing", "none"), "none");
  EXPECT_EQ(engine::Settings().GetInt("text", -1), -1);
  EXPECT_EQ(engine::Settings().GetString("number", "d"), "d");
  // A key holds one value: setting the other type replaces it.
  engine::Settings().SetString("number", "now text");
  EXPECT_EQ(engine::Settings().GetInt("number", -1), -1);
  EXPECT_EQ(engine::Settings().GetString("number"), "now text");
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeletedAfterARelaunch) {
  engine::Settings().SetInt("firstInstall", 1);
  engine::Settings().SetString("uuid", "abc");
  ASSERT_TRUE(engine::Settings().Save());
  EXPECT_TRUE(engine::Settings().HasKey("uuid"));
  engine::Settings().DeleteKey("uuid");
  // Deleting an absent key must do no harm.
  engine::Settings().DeleteKey("never-there");
  EXPECT_FALSE(engine::Settings().HasKey("uuid"));
  ASSERT_TRUE(engine::Settings().Save());

  services.Relaunch();
  EXPECT_FALSE(engine::Settings().HasKey("uuid"));
  EXPECT_TRUE(engine::Settings().HasKey("firstInstall"));
}

TEST_F(SettingsStoreTest, ALeftoverTemporaryFileFromACrashIsIgnoredAndReplaced) {
  engine::Settings().SetInt("CurrentBridge", 2);
  ASSERT_TRUE(engine::Settings().Save());
  // What a write cut off before its rename leaves behind.
  ASSERT_TRUE(engine::WriteAllText(File().string() + ".tmp", "{\"CurrentBridge\": 9, \"half"));

  // Those of writers that died, and of this process's earlier store, go on start; a running
  // writer's stays.
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  // Until it is reaped the child is a zombie whose pid still counts as in use, so the wait comes
  // before its pid is put in a file name.
  ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
  const std::string stale[] = {File().string() + ".tmp-" + std::to_string(dead) + "-3",
                               File().string() + ".tmp-" + std::to_string(::getpid()) + "-0"};
  for (const std::string& name : stale) ASSERT_TRUE(engine::AppendAllText(name, "{\"half"));
  // The parent is alive while the test runs, so its pid stands for a writer still at work.
  const std::string running = File().string() + ".tmp-" + std::to_string(::getppid()) + "-0";
  ASSERT_TRUE(engine::AppendAllText(running, "{\"half"));

  engine::LogCapture log;
  services.Relaunch();
  // The .tmp file says 9 for this key, so reading 2 shows that it was not taken for the settings.
  EXPECT_EQ(engine::Settings().GetInt("CurrentBridge"), 2);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(name)) << name;
  EXPECT_TRUE(fs::exists(running));
  engine::Settings().SetInt("CurrentBridge", 4);
  ASSERT_TRUE(engine::Settings().Save());
  services.Relaunch();
  EXPECT_EQ(engine::Settings().GetInt("CurrentBridge"), 4);
}

TEST_F(SettingsStoreTest, AWriteNeverGoesThroughATemporaryFileAnotherWriterHolds) {
  // Another process's write in flight under the name every write once shared: taking it over
  // would let that writer rename half a file into place.
  const std::string other = File().string() + ".tmp";
  ASSERT_TRUE(engine::AppendAllText(other, "{\"Language\": \"es\"}"));
  engine::Settings().SetInt("CurrentBridge", 1);
  ASSERT_TRUE(engine::Settings().Save());
  // Read before another store is opened on this path, since a starting store removes a plain .tmp
  // file, as the test above shows.
  EXPECT_EQ(engine::ReadAllText(other), "{\"Language\": \"es\"}");
  EXPECT_EQ(engine::SettingsStore(File()).GetInt("CurrentBridge"), 1);
  // The store's own temporary files carry a suffix after ".tmp-" and must be gone once the save
  // has finished.
  for (const auto& entry : fs::directory_iterator(services.folder()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("settings.json.tmp-")) << entry.path();
}

// The keys listed in `kept` must have the string "kept" as their value in the contents, as the
// test compares with that.
struct CorruptCase {
  const char* name;
  const char* contents;
  const char* problem;  // part of the log line
  std::vector<std::string> kept = {};  // keys whose values stay
};

void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

class CorruptSettingsTest : public SettingsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSettingsTest, IsReportedKeptAsideAndCostsOnlyTheBadValues) {
  const CorruptCase& c = GetParam();
  ASSERT_TRUE(engine::WriteAllText(File(), c.contents));

  engine::LogCapture log;
  services.Relaunch();
  EXPECT_TRUE(log.Contains("Settings file \"" + File().string() + "\" is corrupt"));
  EXPECT_TRUE(log.Contains(c.problem)) << log.Lines().front().text;
  // In no row may this key come through: its own value is bad, the file as a whole cannot be used,
  // or the key is not there.
  EXPECT_FALSE(engine::Settings().HasKey("a"));
  for (const std::string& key : c.kept) EXPECT_EQ(engine::Settings().GetString(key), "kept") << key;
  const std::vector<fs::path> copies = AsideCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(engine::ReadAllText(copies.front()), std::string(c.contents));
  EXPECT_TRUE(log.Contains(copies.front().string()));

  engine::Settings().SetInt("b", 1);
  ASSERT_TRUE(engine::Settings().Save());
  // Drops the first report, so that the check below judges the second load alone.
  log.Clear();
  services.Relaunch();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(engine::Settings().GetInt("b"), 1);
  for (const std::string& key : c.kept) EXPECT_EQ(engine::Settings().GetString(key), "kept") << key;
}

// Broken syntax loses the whole file, while a bad value in a sound object costs its own key. 1.5,
// true, an object and null are neither integers nor strings, and 99999999999 is above the int
// limit of 2147483647. 1e500 does not fit a double and is reported as an overflow instead of by
// key. In the last row both bad keys share one log line and the two good strings stay.
INSTANTIATE_TEST_SUITE_P(
    Contents, CorruptSettingsTest,
    ::testing::Values(CorruptCase{"Truncated", "{\"a\": 1, \"b", "parse error"},
                      CorruptCase{"Empty", "", "parse error"},
                      CorruptCase{"NotAnObject", "[1, 2]", "not an object"},
                      CorruptCase{"Fraction", "{\"a\": 1.5}", "key \"a\""},
                      CorruptCase{"Boolean", "{\"a\": true}", "key \"a\""},
                      CorruptCase{"Nested", "{\"a\": {\"b\": 1}}", "key \"a\""},
                      CorruptCase{"TooLarge", "{\"a\": 99999999999}", "key \"a\""},
                      CorruptCase{"Binary", "\x01\x02\xff", "parse error"},
                      CorruptCase{"NumberTooLargeForADouble", "{\"a\": 1e500}", "number overflow"},
                      CorruptCase{"OneBadValueAmongGoodOnes",
                                  "{\"CurrentBridge\": \"kept\", \"a\": 1.5, \"Language\": \"kept\", \"z\": null}",
                                  "key \"a\" holds neither an integer nor a string; key \"z\"",
                                  {"CurrentBridge", "Language"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, ASecondCorruptionKeepsTheFirstCopy) {
  // Three damaged files in a row must give three copies, so names made moments apart may not
  // collide.
  ASSERT_TRUE(engine::WriteAllText(File(), "{\"Language\": 1.5, \"x\": \"first\"}"));
  services.Relaunch();
  ASSERT_TRUE(engine::WriteAllText(File(), "{\"Language\": 2.5, \"x\": \"second\"}"));
  services.Relaunch();
  ASSERT_TRUE(engine::WriteAllText(File(), "not json"));
  services.Relaunch();
  std::vector<std::string> contents;
  for (const fs::path& copy : AsideCopies()) contents.push_back(*engine::ReadAllText(copy));
  // Sorting removes the unspecified folder order: 'n' comes before '{', and 1.5 before 2.5.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"not json", "{\"Language\": 1.5, \"x\": \"first\"}",
                                                "{\"Language\": 2.5, \"x\": \"second\"}"}));
}

TEST_F(SettingsStoreTest, AnUnwritableFolderFailsTheSaveWithALogLine) {
  engine::SettingsStore store(services.folder() / "missing-parent-is-a-file" / "settings.json");
  // A regular file where the folder should be makes the write fail even for root, which permission
  // bits would not stop.
  ASSERT_TRUE(engine::WriteAllText(services.folder() / "missing-parent-is-a-file", "x"));
  engine::LogCapture log;
  store.SetInt("a", 1);
  EXPECT_TRUE(log.Contains("missing-parent-is-a-file"));
  // A failed write keeps the change marked as unsaved, so a later save can try again.
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_FALSE(store.Save());
  fs::remove(services.folder() / "missing-parent-is-a-file");  // lets the closing save through
}

}  // namespace
