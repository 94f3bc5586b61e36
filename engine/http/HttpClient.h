#pragma once
// The engine's HTTP client: on the desktop, transfers run on one libcurl multi handle driven by a
// thread of its own (connections, handshakes and reads never cost the frame), and each world's
// frame loop hands the finished ones to their requests through an AsyncSource.
//
//   engine::HttpHandle get = engine::HttpClient::Instance().Get("https://host/picture.png");
//   co_await engine::WaitUntil([&] { return get->isDone(); });
//
// A transfer is never done inside the call that starts it; Poll completes it on a later frame.
//
// https peers are always verified; plain http is accepted only for loopback hosts.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/http/HttpRequest.h"

namespace engine {

/// Runs every HTTP transfer of the process.
class HttpClient {
 public:
  /// The process's client. Starting a transfer hooks it into the current world's frame loop.
  static HttpClient& Instance();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Starts a GET of `url` with `headers` as request headers.
  [[nodiscard]] HttpHandle Get(const std::string& url, const std::map<std::string, std::string>& headers = {});
  /// Starts a POST of `body` to `url` with `headers` as request headers.
  [[nodiscard]] HttpHandle Post(const std::string& url, std::string body, const std::map<std::string, std::string>& headers);

  /// Completes the transfers that have finished.
  void Poll();
  /// True while any transfer runs.
  [[nodiscard]] bool Pending() const;
  /// Whether a transfer is still running (refused requests only wait for Poll).
  [[nodiscard]] bool InProgress() const { return !running_.empty(); }
  /// Waits until a running transfer has news, at most `limit`.
  void WaitForProgress(std::chrono::milliseconds limit);

 private:
  friend class HttpRequest;
  friend struct HttpCallbacks;
  HttpClient();
  struct Transfer;
  struct Worker;
  HttpHandle Start(const std::string& url, const std::string* body, const std::map<std::string, std::string>& headers);
  /// Finishes `request` with `error` on the next Poll, never inside the call that started it, so
  /// the caller can note the request before its answer can arrive.
  HttpHandle Refuse(HttpHandle request, std::string error);
  /// Makes the current world's frame loop poll the client.
  static void JoinFrameLoop();
  /// Cancels `request` if it waits among the refused; false when it is not one of them.
  bool CancelRefused(HttpRequest& request);
  void Complete(Transfer& transfer, std::string error);
  /// Completes the transfers that have finished; true when one did.
  bool Collect();
  void Cancel(HttpRequest& request);
  /// The key pin of the certificate file, recomputed only when the file changes.
  const std::string& PinFor(const std::string& certificateFile);

  Worker* worker_ = nullptr;  // owned; the desktop's transfer thread, started by the first transfer
  std::vector<std::unique_ptr<Transfer>> running_;
  std::vector<std::unique_ptr<Transfer>> cancelled_;  // kept until the worker has let go of them
  std::vector<std::pair<HttpHandle, std::string>> refused_;  // finished by the next Poll
  std::string pinnedFile_;
  std::filesystem::file_time_type pinnedFileTime_;
  std::string pin_;
};

/// The world service through which a world's frame loop polls the HTTP client.
class HttpFramePump final : public AsyncSource {
 public:
  explicit HttpFramePump(World& world);
  ~HttpFramePump() override;
  void Poll() override { HttpClient::Instance().Poll(); }
  [[nodiscard]] bool Pending() const override { return HttpClient::Instance().Pending(); }
  [[nodiscard]] bool InProgress() const override { return HttpClient::Instance().InProgress(); }
  void WaitForProgress(std::chrono::milliseconds limit) override { HttpClient::Instance().WaitForProgress(limit); }

 private:
  World& world_;
};

}  // namespace engine
