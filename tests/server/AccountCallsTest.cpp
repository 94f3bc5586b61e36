// Sign-in, tokens, profile and registration against the real backend over loopback HTTPS.
#include <fstream>
#include <iterator>

#include "tests/server/ServerTestSupport.h"

namespace bt::testing {
namespace {

using nlohmann::json;

class AccountCallsTest : public BackendTest {
 protected:
  // The password holds a quote and a backslash, so the logins also test JSON escaping on the way
  // to the backend. The player is kept because the profile test compares its vnid.
  void Prepare() override { player = backend.AddPlayer("ann@example.com", "pa\"ss\\word"); }
  bt::server::Player player;
};

TEST_P(AccountCallsTest, LoginAnswersTheCodeOfEachCase) {
  struct Case {
    std::string body;
    int code;
  };
  // The bodies are raw text so that broken JSON can be sent too. The address matches in any case;
  // an unknown address (10503) is told apart from a wrong password (10504), and a missing field, a
  // wrong type or unreadable JSON gives 10501.
  const Case cases[] = {
      {R"({"email": "ann@example.com", "password": "pa\"ss\\word"})", 10500},
      {R"({"email": "ANN@example.com", "password": "pa\"ss\\word"})", 10500},
      {R"({"email": "ann@example.com", "password": "wrong"})", 10504},
      {R"({"email": "bob@example.com", "password": "pa\"ss\\word"})", 10503},
      {R"({"email": "ann@example.com"})", 10501},
      {R"({"email": 5, "password": "x"})", 10501},
      {R"({"email": "ann@exa)", 10501},
      {R"([1, 2, 3])", 10501},
      {"", 10501},
  };
  for (const Case& c : cases) {
    const Reply reply = Send("/venners/login", c.body);
    // Failed logins are still HTTP 200; the outcome is in the code of the reply.
    EXPECT_EQ(reply.status, 200) << c.body;
    EXPECT_EQ(reply.code(), c.code) << c.body << " -> " << reply.text;
  }
}

TEST_P(AccountCallsTest, SuccessfulLoginCarriesBothTokensAndTheirExpiry) {
  const json data = LogIn("ann@example.com", "pa\"ss\\word");
  EXPECT_EQ(data["accessToken"].get<std::string>().size(), 64u);
  EXPECT_EQ(data["refreshToken"].get<std::string>().size(), 64u);
  EXPECT_NE(data["accessToken"], data["refreshToken"]);
  // Expiry counts from the backend's clock, which the tests set by hand: one hour for the access
  // token and 30 days for the refresh token.
  EXPECT_EQ(data["expireDate"], bt::server::IsoTime(backend.now + 3600));
  EXPECT_EQ(data["refreshTokenExpireDate"], bt::server::IsoTime(backend.now + 30 * 24 * 3600));
}

TEST_P(AccountCallsTest, EveryCallRefusesAMissingOrWrongApiKeyWith401) {
  for (const char* path : {"/venners/login", "/venners/refreshtoken", "/venners/getprofile", "/venners/registergame",
                           "/venners/event", "/venners/sendcertificateemail", "/venners/getad"}) {
    EXPECT_EQ(Post(path, json::object(), false).status, 401) << path;
    // Dropping the first character and adding one at the end keeps the length, so a check of the
    // length alone would let this key through.
    std::map<std::string, std::string> wrong{{"x-api-key", std::string(kTestApiKey).substr(1) + "x"}};
    auto request = engine::HttpClient::Instance().Post(backend.address() + path, "{}", wrong);
    AwaitTransfer(request);
    // The body is an empty object, yet the answer is 401 and not a missing-field code: the key is
    // checked before the body.
    EXPECT_EQ(request->statusCode(), 401) << path;
  }
}

TEST_P(AccountCallsTest, RepeatedWrongPasswordsRefuseTheAddressForGrowingDelays) {
  backend.AddPlayer("bob@example.com", "bobs-pw");
  struct Attempt {
    int second;  // since the first attempt
    const char* email;
    const char* password;
    int code;
  };
  const char* right = "pa\"ss\\word";
  // The third failure at 0 s blocks the address until 1 s, in either spelling of its case, and
  // even the right password is answered with 10504 meanwhile. The failure at 1 s blocks it until 3
  // s, so the right password fails at 2 s and works at 3 s, the very end of the delay. Two more
  // failures then do not block, which shows that the success cleared the count.
  const Attempt attempts[] = {
      {0, "ann@example.com", "wrong", 10504}, {0, "ann@example.com", "wrong", 10504},
      {0, "ANN@example.com", "wrong", 10504},  // third failure: refused for 1 s
      {0, "ann@example.com", right, 10504},    // refused, answered as the failed login it is
      {0, "bob@example.com", "bobs-pw", 10500},  // other addresses are not held up
      {1, "ann@example.com", "wrong", 10504},  // fourth failure: refused for 2 s
      {2, "ann@example.com", right, 10504},    {3, "ann@example.com", right, 10500},
      {3, "ann@example.com", "wrong", 10504},  // a success starts the count afresh
      {3, "ann@example.com", "wrong", 10504},  {3, "ann@example.com", right, 10500},
  };
  const std::int64_t start = backend.now;
  for (const Attempt& attempt : attempts) {
    // Set from the start time and not added up, so each row's second stands on its own.
    backend.now = start + attempt.second;
    const Reply reply = Post("/venners/login", {{"email", attempt.email}, {"password", attempt.password}});
    EXPECT_EQ(reply.code(), attempt.code) << "at " << attempt.second << " s, " << attempt.email << " / " << attempt.password;
  }
}

TEST_P(AccountCallsTest, ProfileNeedsALiveAccessToken) {
  const json tokens = LogIn("ann@example.com", "pa\"ss\\word");
  const Reply profile = Post("/venners/getprofile", {{"accessToken", tokens["accessToken"]}});
  ASSERT_EQ(profile.code(), 10600);
  EXPECT_EQ(profile.data(), (json{{"email", "ann@example.com"}, {"firstName", "Ann"}, {"lastName", "Lee"},
                                  {"zipCode", "78701"}, {"vnid", player.vnid}}));
  // A refresh token is no substitute for an access token, although it belongs to the same live
  // session.
  EXPECT_EQ(Post("/venners/getprofile", {{"accessToken", tokens["refreshToken"]}}).code(), 10603);
  EXPECT_EQ(Post("/venners/getprofile", json::object()).code(), 10601);
  // One second past the hour that an access token lasts.
  backend.now += 3601;
  EXPECT_EQ(Post("/venners/getprofile", {{"accessToken", tokens["accessToken"]}}).code(), 10603);
}

TEST_P(AccountCallsTest, RefreshKeepsTheTokenPairAndExtendsItOnEveryLaterStart) {
  const json first = LogIn("ann@example.com", "pa\"ss\\word");
  const json pair{{"accessToken", first["accessToken"]}, {"refreshToken", first["refreshToken"]}};
  // One start every 20 days: each refresh renews the same pair, well past the first 30 days.
  for (int start = 1; start <= 3; ++start) {
    // By now the access token has long expired, but the refresh token has 10 days left, so the
    // pair can still be renewed. Three rounds reach day 60, which works only if each refresh moves
    // the 30 days forward.
    backend.now += 20 * 24 * 3600;
    const Reply refreshed = Post("/venners/refreshtoken", pair);
    ASSERT_EQ(refreshed.code(), 10900) << "start " << start << ": " << refreshed.text;
    EXPECT_EQ(refreshed.data()["accessToken"], first["accessToken"]);
    EXPECT_EQ(refreshed.data()["refreshToken"], first["refreshToken"]);
    EXPECT_EQ(refreshed.data()["expireDate"], bt::server::IsoTime(backend.now + 3600));
    EXPECT_EQ(refreshed.data()["refreshTokenExpireDate"], bt::server::IsoTime(backend.now + 30 * 24 * 3600));
    // 3000 s is within the renewed hour, so the old access token must work again.
    backend.now += 3000;
    EXPECT_EQ(Post("/venners/getprofile", {{"accessToken", first["accessToken"]}}).code(), 10600) << "start " << start;
  }
}

TEST_P(AccountCallsTest, ExpiredSessionsArePrunedAndLiveOnesKept) {
  const json refreshed = LogIn("ann@example.com", "pa\"ss\\word");
  for (int i = 0; i < 5; ++i) LogIn("ann@example.com", "pa\"ss\\word");
  // Day 20: the refresh moves the first session's end from day 30 to day 50, while the other five
  // still end on day 30.
  backend.now += 20 * 24 * 3600;
  ASSERT_EQ(Post("/venners/refreshtoken", {{"accessToken", refreshed["accessToken"]}, {"refreshToken", refreshed["refreshToken"]}}).code(),
            10900);
  // Day 31: the five are past their end, and the login that follows is the call after which they
  // must be gone.
  backend.now += 11 * 24 * 3600;
  LogIn("ann@example.com", "pa\"ss\\word");
  // The five never refreshed are gone; the refreshed one and the new one remain.
  EXPECT_EQ(backend.server().store().SessionCount(), 2);
  EXPECT_EQ(Post("/venners/getprofile", {{"accessToken", refreshed["accessToken"]}}).code(), 10603);  // access expired
  // The session outlives its access token: the profile call is refused, but the same pair can
  // still be refreshed.
  EXPECT_EQ(Post("/venners/refreshtoken", {{"accessToken", refreshed["accessToken"]}, {"refreshToken", refreshed["refreshToken"]}}).code(),
            10900);
}

TEST_P(AccountCallsTest, RefreshRefusesWrongMismatchedAndExpiredTokens) {
  const json tokens = LogIn("ann@example.com", "pa\"ss\\word");
  // A second login opens a session of its own, which gives a valid access token that does not
  // belong to the first refresh token.
  const json other = LogIn("ann@example.com", "pa\"ss\\word");
  // An unknown refresh token gives 10904, a pair from two sessions 10903 and a missing field
  // 10901.
  EXPECT_EQ(Post("/venners/refreshtoken", {{"accessToken", tokens["accessToken"]}, {"refreshToken", "0123"}}).code(), 10904);
  EXPECT_EQ(Post("/venners/refreshtoken", {{"accessToken", other["accessToken"]}, {"refreshToken", tokens["refreshToken"]}}).code(),
            10903);
  EXPECT_EQ(Post("/venners/refreshtoken", {{"accessToken", tokens["accessToken"]}}).code(), 10901);
  // Exactly 30 days later the token already counts as expired: the end itself is no longer valid.
  backend.now += 30 * 24 * 3600;
  EXPECT_EQ(Post("/venners/refreshtoken", {{"accessToken", tokens["accessToken"]}, {"refreshToken", tokens["refreshToken"]}}).code(),
            10904);
}

TEST_P(AccountCallsTest, AGameIsRegisteredOncePerPlayer) {
  const json tokens = LogIn("ann@example.com", "pa\"ss\\word");
  const json body{{"accessToken", tokens["accessToken"]}, {"game", "quorvellgames.REPLACE"}};
  EXPECT_EQ(Post("/venners/registergame", body).code(), 10700);
  // The same request again gets a code of its own, so a caller can tell a repeat from a failure.
  EXPECT_EQ(Post("/venners/registergame", body).code(), 10705);
  EXPECT_EQ(Post("/venners/registergame", {{"accessToken", tokens["accessToken"]}, {"game", "othergames.X"}}).code(), 10704);
  EXPECT_EQ(Post("/venners/registergame", {{"accessToken", "nope"}, {"game", "quorvellgames.REPLACE"}}).code(), 10703);
  EXPECT_EQ(Post("/venners/registergame", {{"accessToken", tokens["accessToken"]}}).code(), 10701);
}

TEST_P(AccountCallsTest, HealthNeedsNoKeyAndNamesTheDatabaseAndItsSchemaVersion) {
  const Reply health = Get("/healthz");
  EXPECT_EQ(health.status, 200);
  // The whole body is compared, so a field added to the health reply has to be added here too.
  EXPECT_EQ(health.body, (json{{"status", "ok"},
                               {"database", GetParam() == Engine::Sqlite ? "sqlite" : "postgresql"},
                               {"schemaVersion", backend.server().store().SchemaVersion()}}));
  // The expected version above comes from the same store; this check rules out that both are
  // merely 0.
  EXPECT_GE(backend.server().store().SchemaVersion(), 1);
}

/// What the SQLite file itself holds.
class SqliteFilesTest : public AccountCallsTest {};

TEST_P(SqliteFilesTest, TheDatabaseHoldsNoPasswordOrTokenInTheClear) {
  const json tokens = LogIn("ann@example.com", "pa\"ss\\word");
  // The files are read once the backend is down, so nothing is left in its memory that the search
  // would miss.
  backend.Stop();  // flush everything to the files
  std::string everything;
  for (const auto& entry : std::filesystem::directory_iterator(backend.folder())) {
    std::ifstream file(entry.path(), std::ios::binary);
    everything.append(std::istreambuf_iterator<char>(file), {});
  }
  // Proves that the search sees real account data; without it the checks below would also pass on
  // empty or wrong files.
  ASSERT_NE(everything.find("ann@example.com"), std::string::npos);
  EXPECT_EQ(everything.find("pa\"ss\\word"), std::string::npos);
  EXPECT_EQ(everything.find(tokens["accessToken"].get<std::string>()), std::string::npos);
  EXPECT_EQ(everything.find(tokens["refreshToken"].get<std::string>()), std::string::npos);
}

TEST_P(SqliteFilesTest, TheDatabaseAndTheKeyAreReadableByTheirOwnerAlone) {
  LogIn("ann@example.com", "pa\"ss\\word");
  namespace fs = std::filesystem;
  // The backend is left running here on purpose: SQLite removes the -wal file when the last
  // connection closes cleanly.
  for (const char* name : {"accounts.db", "accounts.db-wal", "accounts-key.pem"}) {
    const fs::path file = backend.folder() / name;
    ASSERT_TRUE(fs::exists(file)) << name;
    // The mask leaves the read, write and execute bits, which must come to 0600.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, AccountCallsTest, kEngines, EngineName);
// Deriving from AccountCallsTest brings in its player but not its tests, so these two file checks
// run for SQLite alone while the account tests run for each engine in kEngines.
INSTANTIATE_TEST_SUITE_P(Engines, SqliteFilesTest, ::testing::Values(Engine::Sqlite), EngineName);

}  // namespace
}  // namespace bt::testing
