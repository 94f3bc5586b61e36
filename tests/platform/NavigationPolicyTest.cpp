// Where an address opens: in the app's view, in the system browser, or nowhere.
#include "engine/device/NavigationPolicy.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct NavigationCase {
  const char* name;
  const char* address;
  NavigationTarget target;
  // GoogleTest finds this by its signature and prints the case name in failures instead of the raw
  // bytes of the struct.
  friend void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.name; }
};

// The allowed sites are state shared by the whole process, so they are set before each case and
// cleared after it. The plain test at the end of the file relies on starting with none.
class NavigationPolicyTest : public ::testing::TestWithParam<NavigationCase> {
 protected:
  void SetUp() override {
    // Upper case and a path are given on purpose: the host matches in any case and the path plays
    // no part, so /profile/ab12 on this host opens in the view as well.
    ASSERT_TRUE(AllowSiteInView("https://Accounts.Example.com/signup/"));
    // The port belongs to the site: 8443 opens in the view, while port 1 on the same host goes to
    // the browser.
    ASSERT_TRUE(AllowSiteInView("https://127.0.0.1:8443"));
  }
  void TearDown() override { ClearSitesInView(); }
};

TEST_P(NavigationPolicyTest, SendsEachAddressWhereItBelongs) {
  const NavigationDecision decision = DecideNavigation(GetParam().address);
  EXPECT_EQ(decision.target, GetParam().target) << decision.reason;
  // A reason is given exactly when the address is refused.
  EXPECT_EQ(decision.reason.empty(), decision.target != NavigationTarget::Refused);
}

using enum NavigationTarget;
// The host is compared whole, so accounts.example.com.evil.example is just another site, and a
// port of 443 equals no port for https. Text before an @ is a user name and not the host, which is
// why such addresses are refused. A backslash is refused because readers disagree on it: taken as
// a slash, it makes evil.example the host. Mail may carry a subject and a body but no attachment,
// in whatever case the field is written.
INSTANTIATE_TEST_SUITE_P(
    Addresses, NavigationPolicyTest,
    ::testing::Values(NavigationCase{"AllowedSite", "https://accounts.example.com/profile/ab12?x=1", View},
                      NavigationCase{"AllowedSiteAnyCaseAndDefaultPort", "HTTPS://ACCOUNTS.example.com:443/", View},
                      NavigationCase{"AllowedSiteWithItsPort", "https://127.0.0.1:8443/sponsors/steelworks", View},
                      NavigationCase{"SameHostOtherPort", "https://127.0.0.1:1/", Browser},
                      NavigationCase{"OtherHttpsSite", "https://sponsor.example.org/offer", Browser},
                      NavigationCase{"LookalikeHost", "https://accounts.example.com.evil.example/", Browser},
                      NavigationCase{"PlainMail", "mailto:crew@example.com?subject=Hi&body=Hello", Browser},
                      NavigationCase{"MailWithAnAttachment", "mailto:x@example.com?attach=/etc/passwd", Refused},
                      NavigationCase{"MailWithAnAttachmentInAnyCase", "mailto:x@example.com?subject=a&Attachment=~/.ssh/id_rsa", Refused},
                      NavigationCase{"Script", "javascript:alert(document.cookie)", Refused},
                      NavigationCase{"ScriptInAnyCase", "JavaScript:alert(1)", Refused},
                      NavigationCase{"LocalFile", "file:///etc/passwd", Refused},
                      NavigationCase{"DataPage", "data:text/html,<form action=https://evil.example>", Refused},
                      NavigationCase{"PlainHttp", "http://accounts.example.com/", Refused},
                      NavigationCase{"OtherScheme", "ftp://accounts.example.com/", Refused},
                      NavigationCase{"UserNameBeforeTheHost", "https://accounts.example.com@evil.example/", Refused},
                      NavigationCase{"BackslashThatWebKitReadsAsASlash", "https://evil.example\\@accounts.example.com/", Refused},
                      NavigationCase{"ControlCharacter", "https://accounts.example.com/\n", Refused},
                      NavigationCase{"NoHost", "https://", Refused},
                      NavigationCase{"SecondPort", "https://127.0.0.1:8443:443/", Refused},
                      NavigationCase{"EncodedHost", "https://%61ccounts.example.com/", Refused},
                      NavigationCase{"BracketedAddress", "https://[::1]:8443/", Browser},
                      NavigationCase{"OptionLike", "-version", Refused},
                      NavigationCase{"Empty", "", Refused}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationPolicy, OnlyHttpsSitesCanBeAllowedInTheView) {
  for (const char* site : {"http://accounts.example.com", "javascript:alert(1)", "file:///", "https://a@b.example", ""})
    EXPECT_FALSE(AllowSiteInView(site)) << site;
  // None of the refused calls above may leave a site behind, so even this https address still goes
  // to the browser.
  EXPECT_EQ(DecideNavigation("https://accounts.example.com/").target, NavigationTarget::Browser);
}

}  // namespace
}  // namespace engine
