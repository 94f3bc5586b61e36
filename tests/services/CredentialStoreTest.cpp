/*
 * Checks that the credential store keeps secrets encrypted on disk, reads them back after a
 * relaunch, and copes with damage to its file or key. The pattern is to store two tokens, alter
 * something on disk, relaunch so that the store must read from disk again, then look at the values
 * and the captured log. An unreadable file is expected to read as absent, to be kept aside byte
 * for byte, and to give way to a working file on the next write.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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
  /// The one copy set aside holds `sealed` exactly, and the log line names it.
  void ExpectKeptAside(const std::string& sealed, const engine::LogCapture& log) const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(services.folder()))
      if (entry.path().filename().string().starts_with("credentials.bin.unreadable-")) copies.push_back(entry.path());
    // ASSERT ends this helper before front() can touch an empty vector, but it just returns to the
    // caller, whose later checks still run.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(engine::ReadAllText(copies.front()), sealed);
    EXPECT_TRUE(log.Contains("kept as \"" + copies.front().string() + "\""));
    EXPECT_FALSE(fs::exists(engine::Credentials().file()));
  }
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
  // This replaces the mode with 0644, which adds read access for group and others to the owner's
  // 0600.
  fs::permissions(engine::Credentials().keyFile(), fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read | fs::perms::others_read);
  engine::LogCapture log;
  services.Relaunch();
  // The log is checked before the first Get, so the tightening has to happen during the relaunch
  // itself.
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

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would add a second Test base.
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
  EXPECT_TRUE(log.Contains("Credential file \"" + engine::Credentials().file().string() + "\" cannot be read"));
  ExpectKeptAside(sealed, log);

  engine::Credentials().Set("accessToken", "fresh");
  // Counted after two Gets and a Set, so neither repeated reads nor the write may add to the
  // single report.
  EXPECT_EQ(log.Lines().size(), 1u) << "said once";
  services.Relaunch();
  EXPECT_EQ(engine::Credentials().Get("accessToken"), "fresh");
}

// The file is a 24-byte nonce, a 16-byte tag and then the ciphertext. Index 0 is therefore in the
// nonce, index 30 in the tag (bytes 24 to 39) and the last byte in the ciphertext. Ten bytes do
// not even fill the nonce, and the cleared file covers zero length.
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

// Seals bad plain text under the store's own key, so authentication succeeds and the failure must
// come from the contents: a number beyond double range, a number where a string belongs, an array,
// and text that is not JSON.
TEST_F(CredentialStoreTest, ContentsThatOpenButAreNotAMapOfStringsReadAsAbsentWithALogLine) {
  StoreTokens();
  const std::string key = *engine::ReadAllText(engine::Credentials().keyFile());
  // The key file is raw key bytes, and the seal call below reads KEYBYTES of them, so a shorter
  // file must stop the test here.
  ASSERT_EQ(key.size(), crypto_secretbox_KEYBYTES);
  for (const std::string plain : {"{\"accessToken\": 1e500}", "{\"accessToken\": 5}", "[\"a\"]", "not json"}) {
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    // The nonce stays in front in the clear and the output starts behind it. The call writes tag
    // plus ciphertext, so "not json" (8 bytes) gives 24 + 16 + 8 = 48 bytes.
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                          out, reinterpret_cast<const unsigned char*>(key.data()));
    ASSERT_TRUE(engine::WriteAllText(engine::Credentials().file(), sealed));

    engine::LogCapture log;
    services.Relaunch();
    EXPECT_EQ(engine::Credentials().Get("accessToken"), std::nullopt) << plain;
    EXPECT_TRUE(log.Contains("cannot be read (unreadable contents")) << plain;
    EXPECT_EQ(log.Lines().size(), 1u) << plain;
  }
}

TEST_F(CredentialStoreTest, ALostOrBrokenKeyLeavesTheSecretsUnreadableAndTheFileAside) {
  const std::pair<const char*, void (*)(const fs::path&)> damages[] = {
      {"lost", [](const fs::path& key) { fs::remove(key); }},
      {"wrong size", [](const fs::path& key) { ASSERT_TRUE(engine::WriteAllText(key, "short")); }},
  };
  for (const auto& [what, damage] : damages) {
    // The second round needs a folder without the first round's copy, as exactly one is expected.
    // The dot that ends the prefix keeps credentials.bin itself out of the match.
    for (const auto& entry : fs::directory_iterator(services.folder()))
      if (entry.path().filename().string().starts_with("credentials.bin.")) fs::remove(entry.path());
    StoreTokens();
    const std::string sealed = Sealed();
    damage(engine::Credentials().keyFile());
    engine::LogCapture log;
    services.Relaunch();
    EXPECT_EQ(engine::Credentials().Get("accessToken"), std::nullopt) << what;
    EXPECT_TRUE(log.Contains(std::string("cannot be read (its key")));
    ExpectKeptAside(sealed, log);
    engine::Credentials().Set("accessToken", "after a new key");
    EXPECT_EQ(log.Lines().size(), 1u) << what << ": said once";
    services.Relaunch();
    EXPECT_EQ(engine::Credentials().Get("accessToken"), "after a new key") << what;
  }
}

TEST_F(CredentialStoreTest, AnotherInstallsFileDoesNotOpenUnderThisKey) {
  StoreTokens();
  const std::string sealed = Sealed();
  engine::ScopedTestServices other;
  // Writing once gives this second store a key of its own before the foreign file is put in place,
  // so the failure is about a key that does not match, not one that is missing.
  engine::Credentials().Set("accessToken", "other");
  ASSERT_TRUE(engine::WriteAllText(engine::Credentials().file(), sealed));
  engine::LogCapture log;
  other.Relaunch();
  EXPECT_EQ(engine::Credentials().Get("accessToken"), std::nullopt);
  EXPECT_TRUE(log.Contains("cannot be read (tampered with, or sealed under another key)"));
}

}  // namespace
