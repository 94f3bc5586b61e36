#pragma once
// A plain-http loopback server that answers every request with what it received, so tests can see
// exactly which headers and body a request carried.
#include <nlohmann/json.hpp>

#include "tests/net/LoopbackHttpServer.h"

namespace bt::testing {

class EchoServer : public LoopbackHttpServer {
 public:
  EchoServer() : LoopbackHttpServer(Echo) {}

 private:
  static void Echo(const httplib::Request& request, httplib::Response& response) {
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : request.headers) {
      if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT") headers[name].push_back(value);
    }
    response.set_content(nlohmann::json{{"method", request.method}, {"path", request.path}, {"headers", headers}, {"body", request.body}}.dump(),
                         "application/json");
  }
};

}  // namespace bt::testing
