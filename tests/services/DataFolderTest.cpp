/*
 * Checks where the data folder is placed from the environment, that configuring a folder creates
 * it for the stores, and how the whole-file text helpers read, write and append. ScopedEnv changes
 * the process environment, so nested uses depend on being destroyed in reverse order.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/Services.h"

namespace {

namespace fs = std::filesystem;

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied first because setenv may invalidate
  // what getenv returned. The name is kept as a pointer, so it must outlive the object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsTheXdgDataHome) {
  ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-data");
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/tmp/xdg-data/bridgetrades"));
}

TEST(DataFolderTest, FallsBackToTheHomeFolder) {
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", "/home/player");
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/home/player/.local/share/bridgetrades"));
  // Set but empty must count as unset. This inner object restores the unset state, and `xdg` then
  // restores the value from before the test.
  ScopedEnv emptyXdg("XDG_DATA_HOME", "");
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/home/player/.local/share/bridgetrades"));
}

TEST(DataFolderTest, AConfiguredFolderIsCreatedAndHoldsTheStores) {
  engine::ScopedTestServices services;
  const fs::path folder = services.folder() / "nested" / "data";
  engine::ConfigureServices({.dataFolder = folder, .seed = 1});
  EXPECT_EQ(engine::DataFolder(), folder);
  EXPECT_TRUE(fs::is_directory(folder));
  engine::Settings().SetInt("a", 1);
  ASSERT_TRUE(engine::Settings().Save());
  engine::Credentials().Set("accessToken", "t");
  EXPECT_TRUE(fs::exists(folder / "settings.json"));
  EXPECT_TRUE(fs::exists(folder / "credentials.bin"));
  EXPECT_TRUE(fs::exists(folder / "credentials.key"));
}

TEST(DataFolderTest, WholeFileTextReadWriteAndAppend) {
  engine::ScopedTestServices services;
  const fs::path file = engine::DataFolder() / "request-cache.json";
  EXPECT_EQ(engine::ReadAllText(file), std::nullopt);
  ASSERT_TRUE(engine::AppendAllText(file, "one\n"));
  ASSERT_TRUE(engine::AppendAllText(file, "two\n"));
  EXPECT_EQ(engine::ReadAllText(file), "one\ntwo\n");
  ASSERT_TRUE(engine::WriteAllText(file, "three\n"));
  EXPECT_EQ(engine::ReadAllText(file), "three\n");
  ASSERT_TRUE(engine::WriteAllText(file, ""));
  // An empty file reads as an empty string, unlike the missing file above, which gives nullopt.
  EXPECT_EQ(engine::ReadAllText(file), "");
}

}  // namespace
