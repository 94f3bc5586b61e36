#pragma once
// A plain-http server on a free loopback port that answers every GET and POST with one handler,
// and what runs it: any of the library's servers, on its own thread, until destroyed.
#include <httplib.h>

#include <optional>
#include <string>
#include <thread>

namespace bt::testing {

/// Serves with `server` (its routes set beforehand) on a free loopback port until destroyed.
class LoopbackListener {
 public:
  explicit LoopbackListener(httplib::Server& server) : server_(server) {
    server_.set_keep_alive_max_count(1);  // no idle connection delays stop()
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackListener() {
    server_.stop();
    thread_.join();
  }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;
  [[nodiscard]] int port() const { return port_; }

 private:
  httplib::Server& server_;
  std::thread thread_;
  int port_ = 0;
};

class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(const httplib::Server::Handler& answer) {
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    listener_.emplace(server_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
  [[nodiscard]] std::string address() const { return "http://127.0.0.1:" + std::to_string(listener_->port()); }

 private:
  httplib::Server server_;
  std::optional<LoopbackListener> listener_;
};

}  // namespace bt::testing
