// The engine's HTTP client: peer policy, certificate checks, status line, size limit, cancelling,
// and the JSON reader's depth limit.
#include <gtest/gtest.h>

#include <httplib.h>
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/http/HttpClient.h"
#include "engine/http/HttpSettings.h"
#include "engine/http/Picture.h"
#include "engine/core/JsonReader.h"
#include "engine/http/PeerPolicy.h"
#include "server/backend/Certificate.h"
#include "server/backend/Pictures.h"
#include "tests/net/EchoServer.h"
#include "tests/net/LoopbackHttpServer.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {
namespace {

// Runs the engine's HTTP client against real servers on loopback ports, and feeds hand-made text
// and bytes to the address check, the JSON reader and the picture decoder. Get and Post return a
// handle at once; AwaitTransfer brings it to its end, and the test then reads error, status,
// headers and body from it. The client is one shared instance that follows the global HttpConfig,
// so a test changes that before it starts the request concerned. The HttpClientTest fixture resets
// it after each of its tests.
TEST(PeerPolicy, PlainHttpOnlyForLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://accounts.example.com/venners/login", true}, {"http://127.0.0.1:8080/x", true},
      {"http://127.1.2.3/x", true},                         {"http://localhost/x", true},
      {"http://[::1]:80/x", true},                          {"http://accounts.example.com/x", false},
      {"http://127.0.0.1.example.com/x", false},            {"http://10.0.0.1/x", false},
      {"ftp://127.0.0.1/x", false},                         {"not a url", false},
  };
  // CheckPeerAddress returns the reason for a refusal, so an empty string means the address is
  // allowed.
  for (const Case& c : cases) EXPECT_EQ(engine::CheckPeerAddress(c.url).empty(), c.allowed) << c.url;
}

TEST(HttpClient, RefusedAddressesFinishAtOnceWithTheReason) {
  // A refused address still yields a handle, and the refusal arrives through polling like any
  // other outcome. Callers therefore need no separate path for requests that could not start.
  const engine::HttpHandle request = engine::HttpClient::Instance().Get("http://accounts.example.com/x");
  EXPECT_FALSE(request->isDone());  // never inside the starting call
  AwaitTransfer(request);
  EXPECT_NE(request->error().find("plain http refused"), std::string::npos) << request->error();
  // Status 0 stands for no answer at all, as opposed to an error status sent by a server.
  EXPECT_EQ(request->statusCode(), 0);
}

class HttpClientTest : public ::testing::Test {
 protected:
  // The tests below clear or replace a pinned certificate that they never set, so they rely on the
  // pin being in place once the backend member is built. Resetting here keeps their changes out of
  // later tests.
  void TearDown() override { engine::HttpConfig() = {}; }
  TestBackend backend;
};

TEST_F(HttpClientTest, ReportsTheStatusLineAndHeaders) {
  const engine::HttpHandle request = engine::HttpClient::Instance().Get(backend.address() + "/pictures/badges/gold.png");
  AwaitTransfer(request);
  ASSERT_TRUE(request->error().empty()) << request->error();
  // The status line travels among the headers under the key "STATUS"; AWSWrapper::GetStatusCode
  // reads it from there.
  EXPECT_EQ(request->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
  EXPECT_EQ(request->responseHeaders().at("Content-Type"), "image/png");
  // A PNG contains zero bytes, so decoding it also shows that text() carries the whole binary body
  // and doesn't stop at the first zero.
  const engine::Result<std::shared_ptr<engine::Texture>> picture = engine::DecodePicture(request->text());
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ((*picture)->width(), bt::server::kMedalSize);
}

TEST_F(HttpClientTest, UntrustedCertificatesAreRefused) {
  engine::HttpConfig().pinnedCertificateFile.clear();  // only the system's CAs: the self-signed one fails
  engine::HttpHandle request = engine::HttpClient::Instance().Get(backend.address() + "/pictures/badges/gold.png");
  AwaitTransfer(request);
  EXPECT_FALSE(request->error().empty());
  EXPECT_EQ(request->statusCode(), 0);

  // Another self-signed certificate for the same addresses is not the pinned one.
  const auto other = backend.folder() / "other-cert.pem";
  // The file must exist before the pin points to it. The backend goes on presenting its first
  // certificate, so the two differ although both are valid for the same addresses.
  bt::server::EnsureSelfSignedCertificate(other, backend.folder() / "other-key.pem");
  engine::HttpConfig().pinnedCertificateFile = other.string();
  request = engine::HttpClient::Instance().Get(backend.address() + "/pictures/badges/gold.png");
  AwaitTransfer(request);
  EXPECT_FALSE(request->error().empty());

  // A pin that can't be read has to fail the request and name the file. Falling back to the
  // system's CAs would quietly drop the check that was asked for.
  engine::HttpConfig().pinnedCertificateFile = (backend.folder() / "missing.pem").string();
  request = engine::HttpClient::Instance().Get(backend.address() + "/pictures/badges/gold.png");
  AwaitTransfer(request);
  EXPECT_NE(request->error().find("missing.pem"), std::string::npos);
}

TEST_F(HttpClientTest, TheTrustedCaFileAlsoServes) {
  // With the pin cleared, success can come from caFile alone. A self-signed certificate is its own
  // issuer, so it can serve as the CA that vouches for itself.
  engine::HttpConfig().pinnedCertificateFile.clear();
  engine::HttpConfig().caFile = backend.server().certificateFile().string();
  const engine::HttpHandle request = engine::HttpClient::Instance().Get(backend.address() + "/pictures/badges/gold.png");
  AwaitTransfer(request);
  EXPECT_TRUE(request->error().empty()) << request->error();
}

TEST_F(HttpClientTest, BodiesAboveTheLimitAreATransportError) {
  // A settings file may not go below 1024, but that range is checked in Parse; a value written
  // straight into HttpConfig is used as it stands.
  engine::HttpConfig().maxBodyBytes = 1000;
  const engine::HttpHandle request = engine::HttpClient::Instance().Get(backend.address() + "/pictures/ads/MainMenuAd1/zoom.png");
  AwaitTransfer(request);
  EXPECT_NE(request->error().find("larger than 1000 bytes"), std::string::npos) << request->error();
  // The part of the body that came in before the limit was hit must not be handed out, or a caller
  // could take a truncated body for a whole one.
  EXPECT_TRUE(request->text().empty());
}

TEST_F(HttpClientTest, ACancelledTransferIsDoneAndNoLongerPending) {
  // The delay holds the answer back, so the transfer is still under way when Cancel is called;
  // without it the test would race the server.
  backend.server().SetFault({"/venners/login", bt::server::Fault::Kind::Delay, 30});
  const engine::HttpHandle request = engine::HttpClient::Instance().Post(backend.address() + "/venners/login", "{}", {});
  EXPECT_TRUE(engine::HttpClient::Instance().Pending());
  // Cancelling takes effect inside the call: the checks below run without polling the client,
  // unlike a normal finish, which needs it.
  request->Cancel();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "cancelled");
  EXPECT_FALSE(engine::HttpClient::Instance().Pending());
}

/// An https server on a free loopback port that keeps the machine's OpenSSL settings and answers
/// each request with the NID of the key exchange group its connection agreed on.
class KeyExchangeServer {
 public:
  KeyExchangeServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
      : server_(certificate.c_str(), key.c_str()) {
    // The route is registered before the listener exists, because the listener starts serving on
    // its own thread as soon as it is built. OpenSSL's query takes a non-const SSL pointer while
    // httplib hands out a const one, hence the cast.
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::to_string(SSL_get_negotiated_group(const_cast<SSL*>(request.ssl))), "text/plain");
      // Counted inside the handler, before httplib sends the answer. A count of 1 thus proves that
      // the handshake was completed and the request arrived, not that the client has the body.
      ++answered_;
    });
    listener_.emplace(server_);
  }
  [[nodiscard]] std::string address() const { return "https://127.0.0.1:" + std::to_string(listener_->port()); }
  [[nodiscard]] int answered() const { return answered_; }

 private:
  // The server's thread writes this while the test's thread reads it, so it is atomic. The order
  // of the members matters as well: they are destroyed in reverse, so the listener stops and joins
  // its thread before the server and the counter it uses go away.
  std::atomic<int> answered_{0};
  httplib::SSLServer server_;
  std::optional<LoopbackListener> listener_;
};

TEST_F(HttpClientTest, TheClientOffersX25519FirstWhateverTheMachinePutsFirst) {
  const auto certificate = backend.folder() / "exchange-cert.pem", key = backend.folder() / "exchange-key.pem";
  bt::server::EnsureSelfSignedCertificate(certificate, key);
  // Replaces the backend's pin, since this server presents a certificate of its own that the old
  // pin would refuse.
  engine::HttpConfig().pinnedCertificateFile = certificate.string();
  const KeyExchangeServer server(certificate, key);
  const engine::HttpHandle request = engine::HttpClient::Instance().Get(server.address() + "/");
  AwaitTransfer(request);
  ASSERT_TRUE(request->error().empty()) << request->error();
  EXPECT_EQ(request->text(), std::to_string(NID_X25519)) << "agreed on " << OBJ_nid2sn(std::atoi(request->text().c_str()));
}

TEST_F(HttpClientTest, AnHttpsTransferRunsWithoutTheFrameLoopAndFinishesOnlyThroughIt) {
  const auto certificate = backend.folder() / "exchange-cert.pem", key = backend.folder() / "exchange-key.pem";
  bt::server::EnsureSelfSignedCertificate(certificate, key);
  engine::HttpConfig().pinnedCertificateFile = certificate.string();
  const KeyExchangeServer server(certificate, key);
  engine::HttpClient& client = engine::HttpClient::Instance();
  const engine::HttpHandle request = client.Get(server.address() + "/");
  // Nothing polls the client here: the handshake and the answer have to happen on their own.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The loop watches the server's counter and leaves the client alone. The deadline of ten seconds
  // turns a stalled transfer into a failure instead of a hang.
  while (server.answered() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(server.answered(), 1) << "the transfer did not move on between frames";
  // The answer may already have arrived, but completion is reported from polling alone, so this
  // holds however fast the transfer was.
  EXPECT_FALSE(request->isDone()) << "a request finishes only when the client is polled";
  AwaitTransfer(request);
  ASSERT_TRUE(request->error().empty()) << request->error();
  EXPECT_EQ(request->text(), std::to_string(NID_X25519));
}

TEST(HttpClient, PostSendsTheGivenHeadersAndBodyOnly) {
  // This test doesn't use the fixture, so it clears whatever configuration was left behind itself.
  engine::HttpConfig() = {};
  EchoServer echo;
  // The body is 5000 bytes because an HTTP library may add an "Expect: 100-continue" header of its
  // own to larger posts; the last check makes sure none is sent.
  const engine::HttpHandle request =
      engine::HttpClient::Instance().Post(echo.address() + "/x", std::string(5000, 'b'), {{"x-one", "1"}, {"X-Two", "2"}});
  AwaitTransfer(request);
  ASSERT_TRUE(request->error().empty()) << request->error();
  const auto seen = nlohmann::json::parse(request->text());
  EXPECT_EQ(seen["body"], std::string(5000, 'b'));
  // The echo server collects the values of each header name in a list, hence the index. Names come
  // back spelled as they were sent, so the mixed case must survive.
  EXPECT_EQ(seen["headers"]["x-one"][0], "1");
  EXPECT_EQ(seen["headers"]["X-Two"][0], "2");
  EXPECT_FALSE(seen["headers"].contains("Expect"));
}

TEST(JsonReader, RefusesNestingDeeperThan64Levels) {
  // For example, nested(2) gives "[[]]", so the argument is exactly the depth.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(engine::ReadJson(nested(64)).ok());
  const engine::Result<nlohmann::json> deep = engine::ReadJson(nested(65));
  EXPECT_FALSE(deep.ok());
  EXPECT_NE(deep.error().find("64"), std::string::npos);
  EXPECT_FALSE(engine::ReadJson(nested(100000)).ok());
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(engine::ReadJson("{\"a\": \"" + std::string(100, '[') + "\\\"{\"}").ok());
  EXPECT_FALSE(engine::ReadJson("{\"a\": ").ok());
}

TEST(JsonReader, ANumberTooLargeToHoldIsAReasonNotACrash) {
  // The exponent of 82530 is far beyond a double. The JSON library's own message quotes the number
  // it could not hold, but the reason given here must not repeat any of the input, which may
  // contain secrets.
  const engine::Result<nlohmann::json> huge = engine::ReadJson(R"({"code": 5555555555555000000e00000082530, "t": "secret"})");
  EXPECT_FALSE(huge.ok());
  EXPECT_NE(huge.error().find("number overflow"), std::string::npos) << huge.error();
  EXPECT_EQ(huge.error().find("5555"), std::string::npos) << huge.error();
}

TEST(JsonReader, ANumberTooLargeToHoldComesWithThePathToIt) {
  using Path = std::vector<std::string>;
  // Array positions appear in the path as decimal text, counted from zero: in the second case the
  // number is member "c" of element 1 of "a". In the third, the finished [0] and the empty [] must
  // count as elements without leaving steps behind. An empty path means either that the overflow
  // is at the top level or that there was none.
  const std::pair<const char*, Path> cases[] = {
      {R"({"a": 1e400})", {"a"}},
      {R"({"a": [1, {"b": true, "c": 2e400}]})", {"a", "1", "c"}},
      {R"([[0], [1, [], -1e999]])", {"1", "2"}},
      {"1e400", {}},
      {R"({"a": 1e4})", {}},
      {R"({"a": [1, tru]})", {}},  // a syntax error is no overflow
  };
  for (const auto& [text, path] : cases) EXPECT_EQ(engine::JsonOverflowPath(text), path) << text;
}

TEST(JsonReader, TheWholeInputMustBeOneJsonText) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes. As a plain C string, "1\0garbage" would end after the 1 and
  // be a valid JSON text, which is the very mistake the reader must not make.
  for (const std::string& text : {"1\0"s, "1\0garbage"s, "{}\0{}"s, "\0"s, "[1]\0"s, "\"a\0\""s, "1 2"s}) {
    const engine::Result<nlohmann::json> read = engine::ReadJson(text);
    // The message operands are evaluated when the check fails, and read holds a value exactly
    // then, so dump() is reached with something to print.
    EXPECT_FALSE(read.ok()) << "accepted " << read->dump() << " from " << text.size() << " bytes";
    EXPECT_FALSE(read.error().empty());
  }
  // White space around the text is allowed. If the read failed, ValueOr would give a JSON null,
  // which differs from 12.
  EXPECT_EQ(engine::ReadJson(" 12 \n").ValueOr(nullptr), nlohmann::json(12));
}

/// `bytes` as `count` little-endian bytes of `value`, appended.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
  // The lowest byte goes first: 58 in four bytes becomes 3A 00 00 00, and 24 in two becomes 18 00.
  // Bits beyond count bytes are dropped.
  for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// A whole, valid 1x1 24-bit BMP file: a format SDL_image reads but pictures never come in.
std::string OnePixelBmp() {
  std::string bmp = "BM";
  // The file's size: a 14-byte file header, a 40-byte info header and 4 bytes of pixel data. The
  // 54 written below is where the pixels start, 14 + 40.
  PutLittleEndian(bmp, 58, 4);
  PutLittleEndian(bmp, 0, 4);
  PutLittleEndian(bmp, 54, 4);
  // The info header: size, width, height, planes, bits, compression, data size, resolution, colours.
  const std::pair<std::uint32_t, int> fields[] = {{40, 4}, {1, 4}, {1, 4}, {1, 2}, {24, 2}, {0, 4},
                                                  {4, 4},  {2835, 4}, {2835, 4}, {0, 4}, {0, 4}};
  for (const auto& [value, count] : fields) PutLittleEndian(bmp, value, count);
  // Rows of a BMP are padded to a multiple of four bytes, so one 3-byte pixel needs one more. The
  // explicit length keeps that closing zero, at which a plain C string would end.
  return bmp + std::string("\x10\x20\x30\x00", 4);
}

TEST(DecodePicture, WhatIsNotAPictureOfASaneSizeIsRefusedWithAReason) {
  // Headers only: the size is refused before anything is decoded or allocated. The PNG header
  // carries its CRC, which libpng checks before it takes the size.
  const std::string hugePng =
      std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\x66\x27\xf8\xba", 33);
  // The literal is split before "ab" because a and b are hex digits, which the escape \x04 would
  // otherwise swallow. The explicit lengths keep the zero bytes inside these strings.
  const std::string hugeJpeg = std::string("\xFF\xD8\xFF\xE0\0\x04" "ab\xFF\xC0\0\x11\x08\xEA\x60\x00\x10\x03", 18);
  const std::string wideJpeg = std::string("\xFF\xD8\xFF\xC2\0\x11\x08\x00\x01\x20\x00\x03", 12);
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The sizes exceed the limit of 4096 in both directions, in height alone and in width alone, so
  // leaving out either check fails a case. The BMP is a valid picture, so its refusal has to come
  // from its format rather than from a failed decode.
  const Case cases[] = {
      {"empty", "", "no picture data"},
      {"html", "<html>not a picture</html>", "not a PNG or JPEG picture"},
      {"bmp", OnePixelBmp(), "not a PNG or JPEG picture"},
      {"png 30000 square", hugePng, "picture size 30000x30000 is outside 1 to 4096 pixels a side"},
      {"jpeg 16 wide, 60000 high", hugeJpeg, "picture size 16x60000 is outside"},
      {"progressive jpeg 8192 wide", wideJpeg, "picture size 8192x1 is outside"},
      {"png cut short", hugePng.substr(0, 20), "not a PNG or JPEG picture"},
  };
  for (const Case& c : cases) {
    const engine::Result<std::shared_ptr<engine::Texture>> decoded = engine::DecodePicture(c.bytes);
    EXPECT_FALSE(decoded.ok()) << c.name;
    EXPECT_NE(decoded.error().find(c.reason), std::string::npos) << c.name << ": " << decoded.error();
  }
}

}  // namespace
}  // namespace bt::testing
