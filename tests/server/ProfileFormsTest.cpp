// The profile site's sign-up and change-password forms over HTTPS: only this site's own forms
// may be posted, and their answers tell a guesser nothing.
#include <regex>

#include "server/backend/LoginThrottle.h"
#include "server/backend/Secrets.h"
#include "tests/server/ServerTestSupport.h"

namespace bt::testing {
namespace {

using Fields = std::map<std::string, std::string>;

/// `fields` as a form body; the values here need no escaping beyond blanks.
std::string FormBody(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // The separator goes before each pair but the first, and blanks become "+": firstName "Bob"
    // and password "battery staple" give "firstName=Bob&password=battery+staple".
    body += (body.empty() ? "" : "&") + name + "=" + std::regex_replace(value, std::regex(" "), "+");
  }
  return body;
}

class ProfileFormsTest : public BackendTest {
 protected:
  void Prepare() override { (void)backend.AddPlayer("ann@example.com", "correct horse"); }

  /// The token of the form on the page at `path`.
  std::string FormToken(const std::string& path) {
    const Reply page = Get(path);
    std::smatch found;
    // Expects the attributes in just this order and a value that is not empty. It is an EXPECT
    // because googletest's ASSERT macros cannot be used in a function that returns a value;
    // without a match the caller gets "". `page` must outlive `found`, which only points into its
    // text.
    EXPECT_TRUE(std::regex_search(page.text, found, std::regex(R"re(name="formToken" type="hidden" value="([^"]+)")re"))) << page.text;
    return found.size() > 1 ? found[1].str() : "";
  }
  /// Posts `fields` to `path` (with a query of `query`), with the headers a page of this site
  /// would send unless `origin` says otherwise ("" sends none).
  Reply PostForm(const std::string& path, const Fields& fields, const std::string& origin = "self", const std::string& query = "") {
    std::map<std::string, std::string> headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    // "self" is a marker and is never sent: it turns into the backend's own address. Another text
    // that is not empty goes out unchanged.
    if (origin == "self") {
      headers["Origin"] = backend.address();
    } else if (!origin.empty()) {
      headers["Origin"] = origin;
    }
    auto request = engine::HttpClient::Instance().Post(backend.address() + path + query, FormBody(fields), headers);
    AwaitTransfer(request);
    // The JSON body stays empty because these answers are HTML pages; tests look at `text`.
    return {request->statusCode(), request->error(), request->text(), {}};
  }
  // The address is the one BobExists() looks for, so a test can tell whether a post made an
  // account.
  Fields SignUp(const std::string& token) {
    return {{"formToken", token}, {"email", "bob@example.com"}, {"password", "battery staple"}, {"firstName", "Bob"},
            {"lastName", "Ray"}, {"zip", ""}};
  }
  bool BobExists() { return backend.server().store().FindPlayerByEmail("bob@example.com").has_value(); }
};

TEST_P(ProfileFormsTest, ASignUpFromThisSitesFormMakesTheAccount) {
  const Reply reply = PostForm("/signup/", SignUp(FormToken("/signup/")));
  EXPECT_EQ(reply.status, 200) << reply.text;
  EXPECT_TRUE(BobExists());
}

// The defaults describe the usual refusal, a 403 with the common message, so a row names only what
// differs.
struct Forgery {
  const char* name;
  std::function<std::string(const std::string& token)> token;  // from the real one of the page
  std::string origin;
  std::int64_t later = 0;  // seconds between giving out the form and its post
  std::string query;
  long status = 403;
  const char* says = "expired or was sent from another page";
};
// Hands the real token on, so that a row using it is refused for its origin, its age or its query
// alone.
std::string Same(const std::string& token) { return token; }

TEST_P(ProfileFormsTest, ForgedSignUpsAreRefusedAndMakeNoAccount) {
  // The made-up token has the shape of a real one, a number and two parts of 64 characters.
  // "LaterExpiry" puts a 9 before a real token, which enlarges its leading number and leaves the
  // rest as it was. An origin includes the port, so the same host on port 1 is another site, and
  // "null" is what browsers send for an opaque origin.
  const Forgery forgeries[] = {
      {"NoToken", [](const std::string&) { return std::string(); }, "self"},
      {"MadeUpToken", [](const std::string&) { return "9999999999." + std::string(64, 'a') + "." + std::string(64, 'b'); }, "self"},
      {"LaterExpiry", [](const std::string& t) { return "9" + t; }, "self"},
      {"ExpiredToken", Same, "self", 3600},
      {"OtherSite", Same, "https://attacker.example"},
      {"OtherPortOfThisHost", Same, "https://127.0.0.1:1"},
      {"OpaqueOrigin", Same, "null"},
      // A form sent by GET through a link, or a script, would leave the password in logs.
      {"PasswordInTheAddress", Same, "self", 0, "?password=battery+staple", 400, "never in the page address"}};
  for (const Forgery& forgery : forgeries) {
    SCOPED_TRACE(forgery.name);
    // Each row fetches its own token before the clock moves. The clock is never set back, so rows
    // after "ExpiredToken" get tokens given out at the later time.
    const std::string token = forgery.token(FormToken("/signup/"));
    backend.now += forgery.later;
    const Reply reply = PostForm("/signup/", SignUp(token), forgery.origin, forgery.query);
    EXPECT_EQ(reply.status, forgery.status) << reply.text;
    EXPECT_NE(reply.text.find(forgery.says), std::string::npos) << reply.text;
    // The refusal shows the form again, so a real visitor can send it once more.
    EXPECT_NE(reply.text.find("<form"), std::string::npos);
    EXPECT_FALSE(BobExists());
  }
}

TEST_P(ProfileFormsTest, TakenAddressesSayExistsAlreadyUntilTheClientIsThrottled) {
  // One token serves all the posts below, so a form can be sent again after a refusal.
  Fields taken = SignUp(FormToken("/signup/"));
  taken["email"] = "ann@example.com";
  for (int i = 0; i < bt::server::LoginThrottle::kFreeClientFailures; ++i) {
    const Reply reply = PostForm("/signup/", taken);
    EXPECT_EQ(reply.status, 409) << i;
    EXPECT_NE(reply.text.find("exists already"), std::string::npos) << i;
  }
  const Reply refused = PostForm("/signup/", taken);
  EXPECT_EQ(refused.status, 429);
  // Once throttled, the answer no longer tells whether the address is taken.
  EXPECT_EQ(refused.text.find("exists already"), std::string::npos) << refused.text;
  // A free address and a fresh token are refused as well, which shows that the client is held and
  // not the address.
  EXPECT_EQ(PostForm("/signup/", SignUp(FormToken("/signup/"))).status, 429);
  EXPECT_FALSE(BobExists());
}

TEST_P(ProfileFormsTest, ATokenOfOneFormDoesNotOpenTheOther) {
  // The token is genuine and fresh and the origin is right; only the form it was given out for
  // differs.
  const Reply reply = PostForm("/signup/", SignUp(FormToken("/changepassword")));
  EXPECT_EQ(reply.status, 403);
  EXPECT_FALSE(BobExists());
}

TEST_P(ProfileFormsTest, APasswordChangeFromAnotherSiteChangesNothing) {
  const Fields change{{"formToken", FormToken("/changepassword")}, {"email", "ann@example.com"}, {"password", "correct horse"},
                      {"newPassword", "battery staple"}};
  EXPECT_EQ(PostForm("/changepassword", change, "https://attacker.example").status, 403);
  // The old password still logs in, and an access token has 64 characters; a failed login would
  // give "" and size 0.
  EXPECT_EQ(LogIn("ann@example.com", "correct horse").value("accessToken", "").size(), 64u);
  // The same fields pass with this site's own origin, so the 403 above came from the origin alone.
  EXPECT_EQ(PostForm("/changepassword", change).status, 200);
}

TEST_P(ProfileFormsTest, AShortNewPasswordIsRefusedBeforeTheCurrentOneIsChecked) {
  for (const char* current : {"correct horse", "wrong guess"}) {
    const Fields change{{"formToken", FormToken("/changepassword")}, {"email", "ann@example.com"}, {"password", current},
                        {"newPassword", ""}};
    // Read after the form was fetched, so that only the post is measured. An unchanged count for
    // both the right and the wrong password shows that the answer cannot depend on the current
    // one.
    const std::uint64_t before = bt::server::PasswordHashesRun();
    const Reply reply = PostForm("/changepassword", change);
    EXPECT_EQ(reply.status, 400) << current;
    EXPECT_NE(reply.text.find("at least 8 characters"), std::string::npos) << current;
    EXPECT_EQ(bt::server::PasswordHashesRun(), before) << current;
  }
}

TEST_P(ProfileFormsTest, AnUnknownAddressAWrongPasswordAndARefusedAttemptGetOneAnswer) {
  struct Attempt {
    const char* name;
    const char* email;
    const char* password;
  };
  // The order matters: bob's failure does not count against ann, whose three wrong guesses then
  // hold her address for one second. The last row has the right password but falls within that
  // second, and must read just like a wrong one.
  const Attempt attempts[] = {
      {"unknown address", "bob@example.com", "correct horse"},
      {"wrong password", "ann@example.com", "wrong guess"},
      {"wrong password", "ann@example.com", "wrong guess"},
      {"wrong password", "ann@example.com", "wrong guess"},  // the third failure holds the address
      {"refused", "ann@example.com", "correct horse"},
  };
  for (const Attempt& attempt : attempts) {
    const Fields change{{"formToken", FormToken("/changepassword")}, {"email", attempt.email}, {"password", attempt.password},
                        {"newPassword", "battery staple"}};
    const Reply reply = PostForm("/changepassword", change);
    EXPECT_EQ(reply.status, 403) << attempt.name;
    EXPECT_NE(reply.text.find("The e-mail address or the current password is wrong."), std::string::npos) << attempt.name;
  }
  // The clock stands still during the loop, so this one second ends the hold. The old password
  // then works, which shows that none of the attempts changed it.
  backend.now += 1;
  EXPECT_EQ(LogIn("ann@example.com", "correct horse").value("accessToken", "").size(), 64u);
}

INSTANTIATE_TEST_SUITE_P(Engines, ProfileFormsTest, kEngines, EngineName);

}  // namespace
}  // namespace bt::testing
