#pragma once
// The engine's HTTP client: transfers run on one libcurl multi handle that the frame loop polls.
//
//   engine::HttpHandle get = engine::HttpClient::Instance().Get("https://host/picture.png");
//   co_await engine::WaitUntil([&] { return get->isDone(); });
//
// https peers are always verified; plain http is accepted only for loopback hosts.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncSource.h"
#include "engine/http/HttpRequest.h"

namespace engine {

/// Runs every HTTP transfer of the process; polled once per frame as an AsyncSource.
class HttpClient final : public AsyncSource {
 public:
  /// The process's client; registers itself with the current world whenever a transfer starts.
  static HttpClient& Instance();
  ~HttpClient() override;

  /// Starts a GET of `url`; no request header is sent.
  [[nodiscard]] HttpHandle Get(const std::string& url);
  /// Starts a POST of `body` to `url` with `headers` as request headers.
  [[nodiscard]] HttpHandle Post(const std::string& url, std::string body, const std::map<std::string, std::string>& headers);

  /// Moves every running transfer forward and completes the finished ones.
  void Poll() override;
  /// True while any transfer runs.
  [[nodiscard]] bool Pending() const override;
  /// Waits until a running transfer has news, at most `limit`.
  void WaitForProgress(std::chrono::milliseconds limit) override;

 private:
  friend class HttpRequest;
  friend struct HttpCallbacks;
  HttpClient();
  struct Transfer;
  HttpHandle Start(const std::string& url, const std::string* body, const std::map<std::string, std::string>& headers);
  void Complete(Transfer& transfer, std::string error);
  void Cancel(HttpRequest& request);
  void EnsureRegistered();

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> running_;
  const void* registeredWorld_ = nullptr;
};

}  // namespace engine
