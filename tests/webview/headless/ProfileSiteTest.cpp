// The profile site of the local backend, driven through the headless web view as a player would.
#include <nlohmann/json.hpp>

#include "server/backend/Secrets.h"
#include "tests/webview/headless/WebViewFixture.h"

namespace bt::testing {
namespace {

using Form = std::map<std::string, std::string>;

// A sign-up that passes every check. Tests that need a rejected one change single fields of it, so
// the changed field is the reason for the refusal.
Form AnnSignUp() {
  return {{"email", "ann@example.com"}, {"password", "correct horse"}, {"firstName", "Ann"}, {"lastName", "Lee"}, {"zip", "78701"}};
}

/// A login through the backend's REST call; the answer's result code.
int LoginCode(TestBackend& backend, const std::string& email, const std::string& password) {
  const engine::HttpHandle login = engine::HttpClient::Instance().Post(
      backend.address() + "/venners/login", nlohmann::json{{"email", email}, {"password", password}}.dump(),
      {{"Content-Type", "application/json"}, {"x-api-key", kTestApiKey}});
  // The answer's text is read only after the transfer has ended.
  AwaitTransfer(login);
  // The last parse argument turns off parse exceptions. A result of 0 means the answer was a JSON
  // object without a code.
  return nlohmann::json::parse(login->text(), nullptr, false).value("code", 0);
}

TEST_F(WebViewTest, ANewAccountMadeOnTheSignUpPageSignsIn) {
  Open("/signup/");
  ASSERT_EQ(view.status(), 200);
  ASSERT_TRUE(view.SubmitForm(AnnSignUp()));
  ASSERT_TRUE(Settle());

  EXPECT_EQ(view.status(), 200);
  // The same address appears twice: once for the empty form and once for the page that answers the
  // submission.
  EXPECT_EQ(loaded, (std::vector<std::string>{backend.address() + "/signup/", backend.address() + "/signup/"}));
  EXPECT_EQ(messages, std::vector<std::string>{"account-created"});
  EXPECT_TRUE(errors.empty());
  const auto player = backend.server().store().FindPlayerByEmail("ann@example.com");
  ASSERT_TRUE(player);
  // The store must not hold the password as it was typed.
  EXPECT_NE(player->passwordHash, "correct horse");
  EXPECT_EQ(player->zipCode, "78701");
  // 10500 is the code these tests expect from a login that succeeds, so the new account is usable
  // through the REST call as well as present in the store.
  EXPECT_EQ(LoginCode(backend, "ann@example.com", "correct horse"), 10500);
}

// One refused submission: the fields to overwrite in the valid form, then the status and a piece
// of the text that the answer must show.
struct RejectedSignUp {
  const char* name;
  Form changes;
  long status;
  const char* says;
};
void PrintTo(const RejectedSignUp& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SignUpRejection : public WebViewTest, public ::testing::WithParamInterface<RejectedSignUp> {};

TEST_P(SignUpRejection, ShowsTheFormAgainWithTheReasonAndMakesNoAccount) {
  // Added for every row, though only TakenAddress collides with it.
  backend.AddPlayer("taken@example.com", "old password");
  Form form = AnnSignUp();
  for (const auto& [field, value] : GetParam().changes) form[field] = value;
  Open("/signup/");
  ASSERT_TRUE(view.SubmitForm(form));
  ASSERT_TRUE(Settle());

  EXPECT_EQ(view.status(), GetParam().status);
  EXPECT_NE(view.page().find(GetParam().says), std::string::npos) << view.page();
  EXPECT_NE(view.page().find("<form"), std::string::npos);
  EXPECT_TRUE(messages.empty());
  // The taken address does have an account, the one added above, so the check for no account makes
  // sense only for the other rows.
  if (form["email"] != "taken@example.com") {
    EXPECT_FALSE(backend.server().store().FindPlayerByEmail(form["email"]));
  }
}

// Each row breaks one rule. "seven77" is 7 characters long where 8 are needed, and "7870" has four
// digits where five are needed. A malformed entry answers 400, while an address already in use
// answers 409.
INSTANTIATE_TEST_SUITE_P(
    Entries, SignUpRejection,
    ::testing::Values(RejectedSignUp{"NoAt", {{"email", "ann.example.com"}}, 400, "valid e-mail"},
                      RejectedSignUp{"ScriptInAddress", {{"email", "<script>@x.com"}}, 400, "valid e-mail"},
                      RejectedSignUp{"ShortPassword", {{"password", "seven77"}}, 400, "at least 8"},
                      RejectedSignUp{"NoFirstName", {{"firstName", ""}}, 400, "first and last name"},
                      RejectedSignUp{"FourDigitZip", {{"zip", "7870"}}, 400, "five digits"},
                      RejectedSignUp{"TakenAddress", {{"email", "taken@example.com"}}, 409, "exists already"}),
    [](const ::testing::TestParamInfo<RejectedSignUp>& info) { return info.param.name; });

TEST_F(WebViewTest, AnEnteredValueComesBackEscaped) {
  Open("/signup/");
  Form form = AnnSignUp();
  form["firstName"] = "\"><script>alert(1)</script>";
  // Too short on purpose: the refusal makes the site show the form again, and that is what sends
  // the entered first name back in the page.
  form["password"] = "short";
  ASSERT_TRUE(view.SubmitForm(form));
  ASSERT_TRUE(Settle());
  // Both halves matter. The raw tag must be absent, and the escaped text must be present, which
  // shows that the value was returned and not just dropped.
  EXPECT_EQ(view.page().find("<script>alert"), std::string::npos);
  EXPECT_NE(view.page().find("&quot;&gt;&lt;script&gt;"), std::string::npos);
}

struct TokenPage {
  const char* name;
  // A function rather than a string, because the token exists only once the test body has issued
  // it.
  std::function<std::string(const std::string& token)> path;
  std::int64_t later;  // seconds the clock moves before the page opens
  long status;
  const char* says;
};
void PrintTo(const TokenPage& c, std::ostream* out) { *out << c.name; }

class TokenPages : public WebViewTest, public ::testing::WithParamInterface<TokenPage> {};

TEST_P(TokenPages, OpenOnlyWithALiveToken) {
  const bt::server::Player ann = backend.AddPlayer("ann@example.com", "correct horse");
  // Issued before the clock moves, so the row's delay becomes the token's age when the page opens.
  const std::string token = backend.server().store().IssueTokens(ann.id, backend.now).accessToken;
  // Gives the Badges row something to show: its query names this same game, and the page must then
  // contain the bronze picture.
  backend.server().store().Award(ann.id, "quorvellgames.REPLACE", "bronze", backend.now);
  backend.now += GetParam().later;
  Open(GetParam().path(token));
  EXPECT_EQ(view.status(), GetParam().status);
  EXPECT_NE(view.page().find(GetParam().says), std::string::npos) << view.page();
}

// A wrong, an outdated, a malformed and an absent token all get the same 401 and the same word,
// "expired". The outdated one is 3601 seconds old, one second more than an hour.
INSTANTIATE_TEST_SUITE_P(
    Links, TokenPages,
    ::testing::Values(
        TokenPage{"Profile", [](const std::string& t) { return "/profile/" + t + "?browser=plugin"; }, 0, 200, "ann@example.com"},
        TokenPage{"Badges", [](const std::string& t) { return "/profile/" + t + "?browser=plugin&game=quorvellgames.REPLACE"; }, 0,
                  200, "/pictures/badges/bronze.png"},
        TokenPage{"WrongToken", [](const std::string&) { return "/profile/" + std::string(64, 'a') + "?browser=plugin"; }, 0, 401,
                  "expired"},
        TokenPage{"ExpiredToken", [](const std::string& t) { return "/profile/" + t + "?browser=plugin"; }, 3601, 401, "expired"},
        TokenPage{"NotAToken", [](const std::string&) { return std::string("/profile/'%20OR%201=1"); }, 0, 401, "expired"},
        TokenPage{"NoToken", [](const std::string&) { return std::string("/profile/"); }, 0, 401, "expired"}),
    [](const ::testing::TestParamInfo<TokenPage>& info) { return info.param.name; });

TEST_F(WebViewTest, ChangingThePasswordNeedsTheCurrentOneAndEndsTheOldSessions) {
  const bt::server::Player ann = backend.AddPlayer("ann@example.com", "correct horse");
  const std::string token = backend.server().store().IssueTokens(ann.id, backend.now).accessToken;
  Open("/changepassword");
  ASSERT_TRUE(view.SubmitForm({{"email", "ann@example.com"}, {"password", "wrong horse"}, {"newPassword", "battery staple"}}));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view.status(), 403);
  // The refused change left the old password working.
  EXPECT_EQ(LoginCode(backend, "ann@example.com", "correct horse"), 10500);

  // Submitted without opening the page again, so the 403 answer must itself contain the form.
  ASSERT_TRUE(view.SubmitForm({{"email", "ann@example.com"}, {"password", "correct horse"}, {"newPassword", "battery staple"}}));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view.status(), 200);
  // Holds one entry after two submissions, so the refused one sent no message.
  EXPECT_EQ(messages, std::vector<std::string>{"password-changed"});
  EXPECT_NE(LoginCode(backend, "ann@example.com", "correct horse"), 10500);
  EXPECT_EQ(LoginCode(backend, "ann@example.com", "battery staple"), 10500);
  // The token is checked at the same backend.now at which it was issued, so the password change
  // ended it and not its age.
  EXPECT_FALSE(backend.server().store().PlayerOfAccessToken(token, backend.now));
}

TEST_F(WebViewTest, HomeAndGamesPagesLinkEachOther) {
  Open("/");
  EXPECT_NE(view.page().find("href=\"/games\""), std::string::npos);
  Open("/games");
  EXPECT_NE(view.page().find("Bridge Trades"), std::string::npos);
  EXPECT_EQ(view.status(), 200);
}

TEST_F(WebViewTest, SponsorPagesOfTheSeededAdsAreServedAndOthersAreNot) {
  // The test adds no ad of its own; the page comes from the data the backend starts with.
  Open("/sponsors/steelworks");
  EXPECT_EQ(view.status(), 200);
  EXPECT_NE(view.page().find("Steel beams cut to length"), std::string::npos);
  Open("/sponsors/nobody");
  // An unknown sponsor still yields a page that loads, so the refusal shows in the status and not
  // as a load error.
  EXPECT_EQ(view.status(), 404);
}

}  // namespace
}  // namespace bt::testing
