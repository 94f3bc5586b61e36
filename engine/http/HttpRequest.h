#pragma once
// One HTTP transfer as its caller sees it: a completion flag, an error text, the answer.
#include <map>
#include <memory>
#include <string>

namespace engine {

class HttpClient;

/// Response headers by name as the server sent them, plus "STATUS" holding the status line.
using HttpHeaders = std::map<std::string, std::string>;

/// A transfer started by HttpClient; filled in by the client's Poll as the answer arrives.
class HttpRequest {
 public:
  [[nodiscard]] bool isDone() const { return done_; }
  /// "" unless the transfer failed at the transport level (or was refused or cancelled).
  [[nodiscard]] const std::string& error() const { return error_; }
  /// Headers of the final response; empty when none arrived.
  [[nodiscard]] const HttpHeaders& responseHeaders() const { return headers_; }
  /// Status code of the final response, 0 when none arrived.
  [[nodiscard]] long statusCode() const { return status_; }
  [[nodiscard]] const std::string& text() const { return body_; }
  [[nodiscard]] const std::string& url() const { return url_; }

  /// Stops the transfer; it reads as done with the error "cancelled". No effect once done.
  void Cancel();

 private:
  friend class HttpClient;
  friend struct HttpCallbacks;
  std::string url_;
  bool done_ = false;
  std::string error_;
  HttpHeaders headers_;
  long status_ = 0;
  std::string body_;
};

using HttpHandle = std::shared_ptr<HttpRequest>;

}  // namespace engine
