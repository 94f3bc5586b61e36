// The browser build served at "/play/": its files with their types and headers, nothing outside
// its folder however the address is spelt, and the keys the page reads.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>

#include "server/backend/SecurityHeaders.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/TlsClient.h"

namespace bt::testing {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, so callers can name nested files directly. Binary mode keeps the
// wasm bytes from being translated.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

/// A game folder beside a secret file that no address may reach, with links in and out.
struct GameFolder {
  // The random suffix keeps test processes that run at the same time out of each other's folders.
  // `root` is built from this member, so this one must stay declared first.
  fs::path outside = fs::temp_directory_path() / ("bt-game-" + std::to_string(std::random_device{}()));
  fs::path root = outside / "build-web";
  // Holds an inline style, an inline handler, an inline script and an external script. The hash
  // test repeats the three inline texts character for character, so a change here must be made
  // there too.
  const std::string page =
      "<!doctype html><title>Bridge Trades</title><style>body{margin:0}</style>"
      "<canvas oncontextmenu=\"event.preventDefault()\"></canvas><script>var Module={};</script>"
      "<script async src=\"index.js\"></script>";
  // The length 8 is needed because the literal starts with a zero byte; without it the string
  // would end there and be empty. With the filler the file has 200,008 bytes.
  const std::string wasm = std::string("\0asm\1\0\0\0", 8) + std::string(200'000, '\x7f');

  // The files come before the links because `root` must exist to hold them. `out` and
  // `secret-link.txt` lead outside the folder and must not be served, while `alias.js` stays
  // inside and must be. `bare` has no index page, so its address has nothing to show.
  GameFolder() {
    Write(root / "index.html", page);
    Write(root / "bridgetrades.js", "var Module;");
    Write(root / "bridgetrades.wasm", wasm);
    Write(root / "bridgetrades.data", "packed assets");
    Write(root / "nested" / "index.html", "nested page");
    Write(root / "bare" / "readme.txt", "no index here");
    Write(outside / "secret.txt", "SECRET");
    fs::create_directory_symlink(outside, root / "out");
    fs::create_symlink(outside / "secret.txt", root / "secret-link.txt");
    fs::create_symlink(root / "bridgetrades.js", root / "alias.js");
  }
  ~GameFolder() {
    std::error_code ignored;
    // The overload with an error code keeps the destructor from throwing. remove_all deletes links
    // without following them, so `out`, which points back at its own ancestor, causes no loop.
    fs::remove_all(outside, ignored);
  }
};

class GameServingTest : public ::testing::Test {
 protected:
  // Built on the first call and shared by every test of the process, so tests may only read it. It
  // is removed when the program exits.
  static GameFolder& Game() {
    static GameFolder game;
    return game;
  }
  // googletest makes a new fixture for each test, so each gets its own backend over the one shared
  // folder. Calling Game() in here means the files are written before the option is set.
  TestBackend gameBackend{[](bt::server::BackendOptions& options) { options.gameFolder = Game().root; }};

  engine::HttpHandle Fetch(const std::string& path) {
    auto request = engine::HttpClient::Instance().Get(gameBackend.address() + path);
    AwaitTransfer(request);
    return request;
  }
  /// The whole answer to a GET of `target` sent as it stands, which no client library would do.
  std::string RawGet(const std::string& target, const std::string& moreHeaders = "") {
    TlsClient client(gameBackend.server().port());
    EXPECT_TRUE(client.connected());
    // `moreHeaders` goes in just before the blank line that ends the request, so each header in it
    // must bring its own "\r\n".
    EXPECT_TRUE(client.Write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + moreHeaders + "\r\n"));
    // The predicate never holds, so reading is meant to go on until the connection ends or ten
    // seconds pass. "Connection: close" asks the server to end it after one answer.
    return client.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(10));
  }
};

// A missing header gives an empty string, so a comparison with an expected value fails with a
// message instead of dereferencing end().
std::string Header(const engine::HttpHandle& answer, const std::string& name) {
  const auto found = answer->responseHeaders().find(name);
  return found == answer->responseHeaders().end() ? std::string() : found->second;
}

TEST_F(GameServingTest, EachFileComesWithItsTypeAndThePolicyThatLetsTheWasmRun) {
  struct Case {
    const char* path;
    std::string body;
    const char* type;
  };
  // "/play/nested/" shows that a folder's address gives its index page, and "/play/alias.js" that
  // a link is followed when its target lies within the folder.
  const Case cases[] = {
      {"/play/", Game().page, "text/html; charset=utf-8"},
      {"/play/index.html", Game().page, "text/html; charset=utf-8"},
      {"/play/bridgetrades.js", "var Module;", "text/javascript; charset=utf-8"},
      {"/play/bridgetrades.wasm", Game().wasm, "application/wasm"},
      {"/play/bridgetrades.data", "packed assets", "application/octet-stream"},
      {"/play/nested/", "nested page", "text/html; charset=utf-8"},
      {"/play/alias.js", "var Module;", "text/javascript; charset=utf-8"},
  };
  for (const Case& c : cases) {
    const engine::HttpHandle answer = Fetch(c.path);
    ASSERT_TRUE(answer->error().empty()) << c.path << ": " << answer->error();
    EXPECT_EQ(answer->statusCode(), 200) << c.path;
    EXPECT_EQ(answer->text(), c.body) << c.path;
    EXPECT_EQ(Header(answer, "Content-Type"), c.type) << c.path;
    const std::string policy = Header(answer, "Content-Security-Policy");
    // 'wasm-unsafe-eval' lets the browser compile WebAssembly without also allowing JavaScript's
    // eval.
    EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval'"), std::string::npos) << c.path << ": " << policy;
    EXPECT_NE(policy.find("frame-ancestors 'self'"), std::string::npos) << c.path << ": " << policy;
    // "no-cache" lets a browser keep its copy but makes it ask before using it, which is what the
    // ETag is for.
    EXPECT_EQ(Header(answer, "Cache-Control"), "no-cache") << c.path;
    EXPECT_EQ(Header(answer, "X-Content-Type-Options"), "nosniff") << c.path;
  }
}

TEST_F(GameServingTest, ThePagesInlineScriptStyleAndHandlerAreAllowedByTheirHashesAlone) {
  const std::string policy = Header(Fetch("/play/"), "Content-Security-Policy");
  // A hash source covers the exact text between the tags or in the attribute, so one changed blank
  // would block it.
  const std::string script = bt::server::HashSource("var Module={};"), handler = bt::server::HashSource("event.preventDefault()");
  // Hashes apply to event handler attributes only when 'unsafe-hashes' is present. The closing ";"
  // in the searched text proves that nothing further is allowed by the directive.
  EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval' " + script + " 'unsafe-hashes' " + handler + ";"), std::string::npos)
      << policy;
  EXPECT_NE(policy.find("style-src 'self' " + bt::server::HashSource("body{margin:0}") + ";"), std::string::npos) << policy;
  // The script file's own answer allows nothing inline.
  EXPECT_NE(Header(Fetch("/play/bridgetrades.js"), "Content-Security-Policy").find("script-src 'self' 'wasm-unsafe-eval';"),
            std::string::npos);
}

TEST_F(GameServingTest, TheGamesPolicyTakesThePlaceOfThePagesOne) {
  // Reads the raw answer because a map of headers could hide a repeated one. Browsers enforce all
  // the policies they receive, so a second one could still block what the game's own allows.
  const std::string answer = RawGet("/play/bridgetrades.js");
  std::size_t policies = 0;
  for (std::size_t at = answer.find("Content-Security-Policy:"); at != std::string::npos;
       at = answer.find("Content-Security-Policy:", at + 1))
    ++policies;
  EXPECT_EQ(policies, 1u) << answer;
}

TEST_F(GameServingTest, NoAddressReachesAFileOutsideTheFolder) {
  // The spellings cover plain and percent-encoded dots, encoded slashes and backslashes, double
  // encoding ("%252e" decodes once to "%2e"), absolute paths, links that lead outside and an
  // encoded zero byte. The last rows are a folder without an index, a file that does not exist and
  // a folder without its closing slash.
  const char* targets[] = {
      "/play/../secret.txt",         "/play/%2e%2e/secret.txt",      "/play/%2E%2E%2Fsecret.txt",
      "/play/..%2fsecret.txt",       "/play/..%5csecret.txt",        "/play/nested/../../secret.txt",
      "/play/nested/%2e%2e/%2e%2e/secret.txt", "/play/%252e%252e/secret.txt", "/play/./../secret.txt",
      "/play//tmp/secret.txt",       "/play/%2ftmp%2fsecret.txt",    "/play/out/secret.txt",
      "/play/secret-link.txt",       "/play/index.html%00.txt",      "/play/bare/",
      "/play/nothing.wasm",          "/play/nested",
  };
  for (const char* target : targets) {
    // Sent raw, since a client library may fold ".." away before the server sees it.
    const std::string answer = RawGet(target);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 404") || answer.starts_with("HTTP/1.1 400")) << target << ":\n" << answer;
    EXPECT_EQ(answer.find("SECRET"), std::string::npos) << target;
  }
}

TEST_F(GameServingTest, AnUnchangedFileIsNotSentAgain) {
  const engine::HttpHandle first = Fetch("/play/bridgetrades.wasm");
  const std::string tag = Header(first, "ETag");
  ASSERT_FALSE(tag.empty());
  // The tag goes back exactly as received, quotes included. The request after it names another tag
  // and must get the full file, so the 304 depends on the comparison and not on the header's mere
  // presence.
  EXPECT_TRUE(RawGet("/play/bridgetrades.wasm", "If-None-Match: " + tag + "\r\n").starts_with("HTTP/1.1 304"));
  EXPECT_TRUE(RawGet("/play/bridgetrades.wasm", "If-None-Match: \"other\"\r\n").starts_with("HTTP/1.1 200"));
}

TEST_F(GameServingTest, ThePlainAddressLeadsToTheGameAndThePageFindsItsKeys) {
  // The closing slash matters: from "/play" the page's relative "index.js" would resolve to
  // "/index.js", outside the game.
  EXPECT_NE(RawGet("/play").find("Location: /play/\r\n"), std::string::npos);
  // The fixture writes no such file, so this answer comes from the backend itself.
  const engine::HttpHandle settings = Fetch("/play/deployment.json");
  ASSERT_EQ(settings->statusCode(), 200) << settings->text();
  const nlohmann::json keys = nlohmann::json::parse(settings->text());
  EXPECT_EQ(keys.at("apiKey"), kTestApiKey);
  EXPECT_EQ(keys.at("geocodeKey"), kTestApiKey);
  // The API and the pages answer beside the game, from the same origin.
  EXPECT_EQ(Fetch("/signup/")->statusCode(), 200);
}

TEST(GameServing, WithoutAFolderNothingIsServedAtPlay) {
  TestBackend plain;
  const auto answer = engine::HttpClient::Instance().Get(plain.address() + "/play/");
  AwaitTransfer(answer);
  EXPECT_EQ(answer->statusCode(), 404);
}

}  // namespace
}  // namespace bt::testing
