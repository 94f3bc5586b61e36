#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace {

namespace fs = std::filesystem;

class CredentialStoreTest : public ::testing::Test {
 protected:
  engine::ScopedTestServices services;

  void StoreTokens() {
    engine::Credentials().Set("accessToken", "access-123");
    engine::Credentials().Set("refreshToken", "refresh-456");
  }
  [[nodiscard]] std::string Sealed() const { return *engine::ReadAllText(engine::Credentials().file()); }
};

TEST_F(CredentialStoreTest, SecretsSurviveARelaunchAndAreNotStoredInTheClear) {
  StoreTokens();
  services.Relaunch();
  EXPECT_EQ(engine::Credentials().Get("accessToken"), "access-123");
  EXPECT_EQ(engine::Credentials().Get("refreshToken"), "refresh-456");
  EXPECT_EQ(engine::Credentials().Get("missing"), std::nullopt);

  const std::string sealed = Sealed();
  EXPECT_EQ(sealed.find("access-123"), std::string::npos);
  EXPECT_EQ(sealed.find("accessToken"), std::string::npos);
}

TEST_F(CredentialStoreTest, TheKeyFileIsReadableOnlyByTheUser) {
  StoreTokens();
  struct stat info {};
  ASSERT_EQ(::stat(engine::Credentials().keyFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(CredentialStoreTest, AKeyFileOpenToOthersIsRestricted) {
  StoreTokens();
  fs::permissions(engine::Credentials().keyFile(), fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read | fs::perms::others_read);
  engine::LogCapture log;
  services.Relaunch();
  EXPECT_TRUE(log.Contains("was readable by others"));
  EXPECT_EQ(engine::Credentials().Get("accessToken"), "access-123");
  struct stat info {};
  ASSERT_EQ(::stat(engine::Credentials().keyFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(CredentialStoreTest, DeletedSecretsStayDeleted) {
  StoreTokens();
  engine::Credentials().Delete("accessToken");
  services.Relaunch();
  EXPECT_EQ(engine::Credentials().Get("accessToken"), std::nullopt);
  EXPECT_EQ(engine::Credentials().Get("refreshToken"), "refresh-456");
}

struct TamperCase {
  const char* name;
  void (*tamper)(std::string& sealed);
};

void PrintTo(const TamperCase& c, std::ostream* out) { *out << c.name; }

class TamperedCredentialTest : public CredentialStoreTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(TamperedCredentialTest, ReadsAsAbsentWithALogLineAndCanBeWrittenAgain) {
  StoreTokens();
  std::string sealed = Sealed();
  GetParam().tamper(sealed);
  ASSERT_TRUE(engine::WriteAllText(engine::Credentials().file(), sealed));

  engine::LogCapture log;
  services.Relaunch();
  EXPECT_EQ(engine::Credentials().Get("accessToken"), std::nullopt);
  EXPECT_EQ(engine::Credentials().Get("refreshToken"), std::nullopt);
  EXPECT_TRUE(log.Contains("cannot be decrypted"));
  EXPECT_TRUE(log.Contains(engine::Credentials().file().string()));

  engine::Credentials().Set("accessToken", "fresh");
  services.Relaunch();
  EXPECT_EQ(engine::Credentials().Get("accessToken"), "fresh");
}

INSTANTIATE_TEST_SUITE_P(
    Damage, TamperedCredentialTest,
    ::testing::Values(TamperCase{"NonceByte", [](std::string& s) { s[0] ^= 1; }},
                      TamperCase{"TagByte", [](std::string& s) { s[30] ^= 0x80; }},
                      TamperCase{"LastByte", [](std::string& s) { s.back() ^= 1; }},
                      TamperCase{"Truncated", [](std::string& s) { s.resize(s.size() - 1); }},
                      TamperCase{"TooShort", [](std::string& s) { s.resize(10); }},
                      TamperCase{"Appended", [](std::string& s) { s += 'x'; }},
                      TamperCase{"Empty", [](std::string& s) { s.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CredentialStoreTest, ALostKeyLeavesTheSecretsUnreadable) {
  StoreTokens();
  fs::remove(engine::Credentials().keyFile());
  engine::LogCapture log;
  services.Relaunch();
  EXPECT_EQ(engine::Credentials().Get("accessToken"), std::nullopt);
  EXPECT_TRUE(log.Contains("cannot be decrypted"));
}

TEST_F(CredentialStoreTest, AnotherInstallsFileDoesNotOpenUnderThisKey) {
  StoreTokens();
  const std::string sealed = Sealed();
  engine::ScopedTestServices other;
  engine::Credentials().Set("accessToken", "other");
  ASSERT_TRUE(engine::WriteAllText(engine::Credentials().file(), sealed));
  engine::LogCapture log;
  other.Relaunch();
  EXPECT_EQ(engine::Credentials().Get("accessToken"), std::nullopt);
  EXPECT_TRUE(log.Contains("cannot be decrypted"));
}

}  // namespace
