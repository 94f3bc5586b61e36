// Every answer carries the browser protections, and the pages' content security policy lets
// exactly their own inline style and script run.
#include <openssl/evp.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/server/ServerTestSupport.h"

namespace bt::testing {
namespace {

class ResponseHeadersTest : public BackendTest {
 protected:
  engine::HttpHandle Fetch(const std::string& pathAndQuery, const std::string* body = nullptr) {
    auto request = body ? engine::HttpClient::Instance().Post(backend.address() + pathAndQuery, *body,
                                                              {{"Content-Type", "application/json"}, {"x-api-key", kTestApiKey}})
                        : engine::HttpClient::Instance().Get(backend.address() + pathAndQuery);
    AwaitTransfer(request);
    return request;
  }
};

/// The policy's directives by name, each with its sources.
std::map<std::string, std::set<std::string>> Directives(const std::string& policy) {
  std::map<std::string, std::set<std::string>> directives;
  std::istringstream parts(policy);
  for (std::string part; std::getline(parts, part, ';');) {
    std::istringstream words(part);
    std::string name, source;
    if (!(words >> name)) continue;
    auto& sources = directives[name];
    while (words >> source) sources.insert(source);
  }
  return directives;
}

std::string HashSource(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  unsigned char base64[4 * EVP_MAX_MD_SIZE];
  const int written = EVP_EncodeBlock(base64, digest, static_cast<int>(length));
  return "'sha256-" + std::string(reinterpret_cast<const char*>(base64), static_cast<std::size_t>(written)) + "'";
}

/// The hash sources of every inline `element` of `page`.
std::set<std::string> InlineHashes(const std::string& page, const std::string& element) {
  std::set<std::string> hashes;
  const std::regex pattern("<" + element + ">([^<]*)</" + element + ">");
  for (auto match = std::sregex_iterator(page.begin(), page.end(), pattern); match != std::sregex_iterator(); ++match)
    hashes.insert(HashSource((*match)[1].str()));
  return hashes;
}

TEST_P(ResponseHeadersTest, EveryKindOfAnswerCarriesTheProtections) {
  const std::string loginBody = R"({"email": "ann@example.com", "password": "wrong"})";
  const std::pair<std::string, const std::string*> answers[] = {
      {"/", nullptr},
      {"/pictures/badges/gold.png", nullptr},
      {"/maps/api/geocode/json?latlng=north&key=x", nullptr},
      {"/no/such/page", nullptr},
      {"/venners/login", &loginBody},
  };
  for (const auto& [path, body] : answers) {
    const engine::HttpHandle answer = Fetch(path, body);
    ASSERT_TRUE(answer->error().empty()) << path << ": " << answer->error();
    const engine::HttpHeaders& headers = answer->responseHeaders();
    auto header = [&](const char* name) { return headers.contains(name) ? headers.at(name) : std::string(); };
    EXPECT_EQ(header("X-Content-Type-Options"), "nosniff") << path;
    EXPECT_TRUE(header("Strict-Transport-Security").starts_with("max-age=")) << path;
    auto policy = Directives(header("Content-Security-Policy"));
    EXPECT_EQ(policy["default-src"], std::set<std::string>{"'none'"}) << path;
    EXPECT_EQ(policy["frame-ancestors"], std::set<std::string>{"'self'"}) << path;
  }
}

TEST_P(ResponseHeadersTest, PicturesMayBeKeptADayAndAnUnchangedOneIsAnsweredByItsTagAlone) {
  for (const char* path : {"/pictures/badges/gold.png", "/pictures/ads/MainMenuAd1/main.png"}) {
    const engine::HttpHandle first = Fetch(path);
    ASSERT_EQ(first->statusCode(), 200) << path << ": " << first->error();
    const engine::HttpHeaders& headers = first->responseHeaders();
    ASSERT_TRUE(headers.contains("ETag") && headers.contains("Cache-Control")) << path;
    EXPECT_EQ(headers.at("Cache-Control"), "max-age=86400") << path;
    const std::string tag = headers.at("ETag");

    struct Ask {
      std::string ifNoneMatch;
      long status;
    };
    for (const Ask& ask : {Ask{tag, 304}, Ask{"\"someone else's\"", 200}}) {
      const engine::HttpHandle again = engine::HttpClient::Instance().Get(backend.address() + path, {{"If-None-Match", ask.ifNoneMatch}});
      AwaitTransfer(again);
      EXPECT_EQ(again->statusCode(), ask.status) << path << " with " << ask.ifNoneMatch;
      EXPECT_EQ(again->text().empty(), ask.status == 304) << path << " with " << ask.ifNoneMatch;
      EXPECT_EQ(again->responseHeaders().contains("ETag") ? again->responseHeaders().at("ETag") : "", tag) << path;
    }
  }
}

TEST_P(ResponseHeadersTest, ThePolicyAllowsEachPagesInlineStyleAndScriptByHashAndNothingElseInline) {
  for (const char* path : {"/", "/games", "/signup/", "/changepassword", "/sponsors/nobody", "/profile/0123abcd"}) {
    const engine::HttpHandle page = Fetch(path);
    ASSERT_TRUE(page->error().empty()) << path << ": " << page->error();
    const std::string& html = page->text();
    auto policy = Directives(page->responseHeaders().count("Content-Security-Policy")
                                 ? page->responseHeaders().at("Content-Security-Policy")
                                 : std::string());
    const std::set<std::string> scripts = InlineHashes(html, "script"), styles = InlineHashes(html, "style");
    EXPECT_FALSE(scripts.empty()) << path << " has its message script";
    EXPECT_EQ(policy["script-src"], scripts) << path;
    EXPECT_EQ(policy["style-src"], styles) << path;
    // Inline handlers and style attributes would be blocked by the policy, and break the page.
    EXPECT_FALSE(std::regex_search(html, std::regex(R"(\s(on[a-z]+|style)\s*=)"))) << path;
  }
}

TEST_P(ResponseHeadersTest, ThePagesMayShowInAFrameOfThisSiteOnly) {
  // X-Frame-Options would forbid the browser game's same-origin frame; the policy's
  // frame-ancestors 'self' (checked above) keeps every other site from framing them.
  const engine::HttpHandle page = Fetch("/signup/");
  ASSERT_TRUE(page->error().empty()) << page->error();
  EXPECT_FALSE(page->responseHeaders().contains("X-Frame-Options"));
}

// The transport is the same whatever the store; its files are what the certificate tests read.
INSTANTIATE_TEST_SUITE_P(Engines, ResponseHeadersTest, ::testing::Values(Engine::Sqlite), EngineName);

}  // namespace
}  // namespace bt::testing
