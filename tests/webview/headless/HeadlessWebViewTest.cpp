// The headless view's history and failures, and the reader it uses on pages.
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/webview/PageReader.h"
#include "tests/webview/headless/WebViewFixture.h"

namespace bt::testing {
namespace {

TEST_F(WebViewTest, BackReturnsToTheEarlierPageAndStopsAtTheFirst) {
  EXPECT_FALSE(view.CanGoBack());
  Open("/");
  Open("/games");
  ASSERT_TRUE(view.CanGoBack());
  view.GoBack();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view.url(), backend.address() + "/");
  EXPECT_FALSE(view.CanGoBack());
  // Going back loads the page anew and reports it again, so the callback ran for "/", "/games" and
  // "/" once more.
  EXPECT_EQ(loaded.size(), 3u);
}

TEST_F(WebViewTest, APageThatNeverArrivesIsAnErrorAndNotALoad) {
  Open("/");
  backend.Stop();
  // The fixture allows this site in the view, so the address passes the policy and fails as a load
  // instead of going to the browser.
  view.Load("https://127.0.0.1:1/nothing");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(loaded.size(), 1u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("https://127.0.0.1:1/nothing: "), std::string::npos);
  EXPECT_EQ(view.url(), loaded[0]);  // the earlier page stays
}

TEST_F(WebViewTest, OnlyPagesOfTheAllowedSitesLoadHereOtherSitesGoToTheBrowser) {
  Open("/games");
  // The list of opened addresses is shared by the whole process, and the exact comparison below
  // needs it to start empty.
  engine::Device::ClearOpenedUrls();
  engine::LogCapture log;
  // The last address is plain http on the host of an allowed https site: a matching host alone
  // does not let a page in.
  for (const char* refused : {"javascript:document.body.innerHTML='x'", "file:///etc/passwd", "data:text/html,<b>x</b>",
                              "http://127.0.0.1/"}) {
    view.Load(refused);
    EXPECT_FALSE(view.loading()) << refused;
    EXPECT_TRUE(log.Contains(std::string("Not opening '") + refused + "'")) << refused;
  }
  view.Load("https://sponsor.example.org/offer");
  EXPECT_FALSE(view.loading());
  EXPECT_EQ(engine::Device::openedUrls(), std::vector<std::string>{"https://sponsor.example.org/offer"});
  // A load started by mistake gets the frames to end here, so the checks below would see it.
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(loaded, std::vector<std::string>{backend.address() + "/games"});
  EXPECT_EQ(view.url(), backend.address() + "/games");
}

TEST_F(WebViewTest, SubmittingWithoutAFormIsAnError) {
  Open("/games");
  EXPECT_FALSE(view.SubmitForm({}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no form"), std::string::npos);
}

TEST(PageReader, ReadsMessagesAndFormsFromPlainAndAwkwardHtml) {
  // The commented meta and the one cut off at the end yield no message. The nameless submit input
  // yields no field, the unclosed textarea still does, and "outside" belongs to neither form.
  const std::string html =
      "<!-- <meta name=\"page-message\" content=\"commented\"> -->"
      "<META NAME='page-message' CONTENT='a &amp; b'><meta name=page-message content=second>"
      "<meta name=\"other\" content=\"no\">"
      "<form action=\"/x\" method=\"POST\"><input name=\"email\" type=email><input type=\"submit\"><textarea name=t>"
      "</form><input name=\"outside\"><form><select name=s></select></form><meta name=\"page-message";
  EXPECT_EQ(engine::PageMessages(html), (std::vector<std::string>{"a & b", "second"}));
  const auto forms = engine::PageForms(html);
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].action, "/x");
  EXPECT_EQ(forms[0].method, "post");
  EXPECT_EQ(forms[0].fields, (std::vector<std::string>{"email", "t"}));
  // A form that names no method gets "get"; the one above had its "POST" put in lower case.
  EXPECT_EQ(forms[1].method, "get");
  EXPECT_EQ(forms[1].fields, std::vector<std::string>{"s"});
}

TEST(PageReader, KeepsTheValueEachFieldStartsWith) {
  const auto forms = engine::PageForms(
      "<form method=post><input name=formToken type=hidden value=\"a&amp;b\"><input name=email><input name=zip value=''></form>");
  ASSERT_EQ(forms.size(), 1u);
  // Both email, which has no value, and zip, whose value is empty, are left out of the map.
  EXPECT_EQ(forms[0].values, (std::map<std::string, std::string>{{"formToken", "a&b"}}));
}

TEST(PageReader, ResolvesAddressesAndEncodesFormValues) {
  // An empty reference keeps the base with its query, while "c" replaces the last segment "b" and
  // drops the query.
  const std::pair<const char*, const char*> cases[] = {
      {"", "https://h:1/a/b?q=1"}, {"/c", "https://h:1/c"}, {"c", "https://h:1/a/c"}, {"https://o/p", "https://o/p"}};
  for (const auto& [reference, expected] : cases) EXPECT_EQ(engine::ResolveAddress("https://h:1/a/b?q=1", reference), expected);
  EXPECT_EQ(engine::ResolveAddress("https://h:1", "c"), "https://h:1/c");
  // A space becomes a plus, and é becomes two escapes, one for each of its UTF-8 bytes.
  EXPECT_EQ(engine::FormEncode("a b&c=d/é"), "a+b%26c%3Dd%2F%C3%A9");
}

}  // namespace
}  // namespace bt::testing
