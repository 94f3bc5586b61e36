#pragma once
// A plain-http loopback server that gives every request one fixed answer: a status, a content type
// and a body, so tests can serve what no honest backend would (a picture on an error status).
#include <string>
#include <utility>

#include "tests/net/LoopbackHttpServer.h"

namespace bt::testing {

class FixedAnswerServer : public LoopbackHttpServer {
 public:
  FixedAnswerServer(int status, std::string contentType, std::string body)
      : LoopbackHttpServer([status, contentType = std::move(contentType), body = std::move(body)](
                               const httplib::Request&, httplib::Response& response) {
          response.status = status;
          response.set_content(body, contentType);
        }) {}
};

}  // namespace bt::testing
