#pragma once
// A plain-http loopback server that answers every request with what it received, so tests can see
// exactly which headers and body a request carried.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <thread>

namespace bt::testing {

class EchoServer {
 public:
  EchoServer() {
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
      nlohmann::json headers = nlohmann::json::object();
      for (const auto& [name, value] : request.headers) {
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT") headers[name].push_back(value);
      }
      response.set_content(nlohmann::json{{"method", request.method}, {"path", request.path}, {"headers", headers}, {"body", request.body}}.dump(),
                           "application/json");
    };
    server_.Get(".*", echo);
    server_.Post(".*", echo);
    server_.set_keep_alive_max_count(1);  // no idle connection delays stop()
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~EchoServer() {
    server_.stop();
    thread_.join();
  }
  [[nodiscard]] std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace bt::testing
