// Downloaded pictures are kept by address as their cache headers allow: a fresh one is not asked
// for again, a "no-store" one is never kept, and an expired one is asked for again (conditionally
// when it carries a tag, so that an unchanged picture stays the very same one).
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "engine/http/HttpClient.h"
#include "engine/http/Picture.h"
#include "engine/http/PictureCache.h"
#include "server/backend/PngWriter.h"
#include "tests/net/LoopbackHttpServer.h"
#include "tests/support/AwaitCondition.h"

namespace bt::testing {
namespace {

/// A loopback server of pictures whose path says how they may be kept; it counts what it answers.
class PictureServer {
 public:
  PictureServer()
      : server_([this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); }) {}

  [[nodiscard]] std::string Address(const std::string& path) const { return server_.address() + path; }
  /// Answers given for `path`, by status.
  [[nodiscard]] int Answers(const std::string& path, int status) {
    const std::scoped_lock lock(mutex_);
    return answers_[path + " " + std::to_string(status)];
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    static const std::string png = bt::server::EncodePng(bt::server::Canvas(3, 2));
    const std::map<std::string, std::pair<const char*, const char*>> kinds = {
        {"/fresh.png", {"max-age=60", ""}},
        {"/no-store.png", {"no-store", "\"a\""}},
        {"/tagged.png", {"max-age=60", "\"v1\""}},
        {"/untagged.png", {"max-age=60", ""}},
    };
    const auto& [cacheControl, tag] = kinds.at(request.path);
    response.set_header("Cache-Control", cacheControl);
    if (*tag) response.set_header("ETag", tag);
    if (*tag && request.get_header_value("If-None-Match") == tag) {
      response.status = 304;
    } else {
      response.set_content(png, "image/png");
      response.status = 200;
    }
    const std::scoped_lock lock(mutex_);
    ++answers_[request.path + " " + std::to_string(response.status)];
  }

  std::mutex mutex_;
  std::map<std::string, int> answers_;
  LoopbackHttpServer server_;
};

class PictureCacheTest : public ::testing::Test {
 protected:
  PictureCacheTest() {
    engine::PictureCache::Instance() = engine::PictureCache();
    engine::PictureCache::Instance().SetClock([this] { return now; });
  }
  ~PictureCacheTest() override { engine::PictureCache::Instance() = engine::PictureCache(); }

  /// The picture at `path`, once its download is done.
  std::shared_ptr<engine::Texture> Download(const std::string& path) {
    const engine::PictureDownload download(server.Address(path));
    EXPECT_TRUE(AwaitCondition([&] { return download.isDone(); },
                               [] {
                                 engine::HttpClient::Instance().WaitForProgress(std::chrono::milliseconds(100));
                                 engine::HttpClient::Instance().Poll();
                               },
                               [&] { return "no answer for " + path; }));
    const auto picture = download.picture();
    EXPECT_TRUE(picture.ok()) << path << ": " << picture.error();
    return picture.ValueOr(nullptr);
  }

  engine::PictureCache::Clock::time_point now = engine::PictureCache::Clock::now();
  PictureServer server;
};

TEST_F(PictureCacheTest, EachAddressIsAskedForAsItsCacheHeadersSay) {
  struct Case {
    const char* path;
    std::chrono::seconds between;  // time passing between the two downloads
    int full;                      // 200 answers for both
    int notModified;               // 304 answers
    bool samePicture;
  };
  const Case cases[] = {
      {"/fresh.png", std::chrono::seconds(59), 1, 0, true},
      {"/no-store.png", std::chrono::seconds(0), 2, 0, false},
      {"/tagged.png", std::chrono::seconds(61), 1, 1, true},
      {"/untagged.png", std::chrono::seconds(61), 2, 0, false},
  };
  for (const Case& c : cases) {
    const auto first = Download(c.path);
    now += c.between;
    const auto second = Download(c.path);
    ASSERT_TRUE(first && second) << c.path;
    EXPECT_EQ(first->width(), 3) << c.path;
    EXPECT_EQ(second->width(), 3) << c.path;
    EXPECT_EQ(server.Answers(c.path, 200), c.full) << c.path;
    EXPECT_EQ(server.Answers(c.path, 304), c.notModified) << c.path;
    EXPECT_EQ(first == second, c.samePicture) << c.path;
  }
}

TEST_F(PictureCacheTest, ARenewedPictureIsFreshAgainForItsNewAge) {
  (void)Download("/tagged.png");
  now += std::chrono::seconds(61);
  (void)Download("/tagged.png");  // revalidated: fresh for another minute
  now += std::chrono::seconds(30);
  (void)Download("/tagged.png");
  EXPECT_EQ(server.Answers("/tagged.png", 200), 1);
  EXPECT_EQ(server.Answers("/tagged.png", 304), 1);
}

TEST_F(PictureCacheTest, ThePicturesKeptLongestGoFirstOnceTheBudgetIsSpent) {
  engine::PictureCache::Instance() = engine::PictureCache(30);  // room for one 3x2 picture (24 bytes)
  engine::PictureCache::Instance().SetClock([this] { return now; });
  (void)Download("/fresh.png");
  (void)Download("/untagged.png");  // pushes the first one out
  (void)Download("/untagged.png");
  (void)Download("/fresh.png");
  EXPECT_EQ(server.Answers("/untagged.png", 200), 1);
  EXPECT_EQ(server.Answers("/fresh.png", 200), 2);
}

}  // namespace
}  // namespace bt::testing
