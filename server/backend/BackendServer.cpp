#include "server/backend/BackendServer.h"

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <stdexcept>

#include "server/backend/Calls.h"
#include "server/backend/Certificate.h"
#include "server/backend/ConnectionDrop.h"
#include "server/backend/GrowingThreadPool.h"
#include "server/backend/GameFiles.h"
#include "server/backend/Health.h"
#include "server/backend/Pictures.h"
#include "server/backend/PostgresStore.h"
#include "server/backend/ProfileSite.h"
#include "server/backend/Secrets.h"
#include "server/backend/SecurityHeaders.h"
#include "server/backend/TlsServer.h"

namespace bt::server {
namespace {

using nlohmann::json;
using Handled = httplib::Server::HandlerResponse;

/// Calls a reserved worker still answers: the ones a sign-in needs (a login or a refresh, then the
/// profile) so that players still get in; everything else can wait.
bool IsSignIn(const std::string& path) {
  return path == "/venners/login" || path == "/venners/refreshtoken" || path == "/venners/getprofile";
}

/// Connections waiting to be accepted; the HTTP library's 5 drops those of a burst of callers,
/// which then wait a second for their retry.
constexpr int kListenBacklog = 256;

/// A picture's answer: the game may keep it a day, then asks again with its tag and gets a bodiless
/// 304 when the picture is the same.
void ReplyWithPicture(const httplib::Request& request, httplib::Response& response, std::string png) {
  char tag[24];
  std::snprintf(tag, sizeof tag, "\"%016zx\"", std::hash<std::string>{}(png));
  response.set_header("Cache-Control", "max-age=86400");
  response.set_header("ETag", tag);
  const std::string asked = request.get_header_value("If-None-Match");
  if (asked == tag || asked == "*") {
    response.status = 304;
    return;
  }
  response.set_content(std::move(png), "image/png");
}

void Reply(httplib::Response& response, int status, const json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

}  // namespace

BackendServer::BackendServer(BackendOptions options) : options_(std::move(options)) {
  if (options_.apiKey.empty()) throw std::invalid_argument("backend: an API key is required (--api-key)");
  if (options_.database.empty()) throw std::invalid_argument("backend: a database is required (--database or --db)");
  if (options_.geocodeKey.empty()) options_.geocodeKey = options_.apiKey;
  if (!options_.clock) options_.clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  if (IsPostgresUrl(options_.database) && (options_.certificateFile.empty() || options_.keyFile.empty())) {
    throw std::invalid_argument("backend: a PostgreSQL database needs the TLS identity named (--cert and --key)");
  }
  const std::filesystem::path file = SqliteFileOf(options_.database);
  const std::filesystem::path stem = file.parent_path() / file.stem();
  if (options_.certificateFile.empty()) options_.certificateFile = stem.string() + "-cert.pem";
  if (options_.keyFile.empty()) options_.keyFile = stem.string() + "-key.pem";
  faults_ = options_.faults;
  InitSecrets();
  store_ = OpenStore(options_.database, options_.lifetimes);
  service_ = std::make_unique<AccountService>(*store_, options_.clock, "");
  EnsureSelfSignedCertificate(options_.certificateFile, options_.keyFile, options_.renewAuthorityCertificate);
  http_ = std::make_unique<TlsServer>(options_.certificateFile.string(), options_.keyFile.string(), options_.transport);
  Route();
}

BackendServer::~BackendServer() { Stop(); }

std::string BackendServer::address() const { return "https://" + options_.host + ":" + std::to_string(port_); }

void BackendServer::Bind() {
  // A peer that vanishes mid-answer must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  if (options_.port == 0) {
    port_ = http_->bind_to_any_port(options_.host);
  } else {
    port_ = http_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
  }
  if (port_ <= 0) {
    throw std::runtime_error("backend: cannot listen on " + options_.host + ":" + std::to_string(options_.port));
  }
  // Listening again on a listening socket only changes its backlog.
  listen(listenSocket_, kListenBacklog);
  service_->SetPublicAddress(options_.publicAddress.empty() ? address() : options_.publicAddress);
}

void BackendServer::Start() {
  Bind();
  listenEnded_ = false;
  thread_ = std::thread([this] {
    http_->listen_after_bind();
    listenEnded_ = true;
  });
  // Clients may connect as soon as Bind returns, but a Stop before the accept loop runs would be
  // lost, so wait for it.
  while (!http_->is_running() && !listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void BackendServer::Run(const std::function<void()>& onListening) {
  Bind();
  if (onListening) onListening();
  http_->listen_after_bind();
}

void BackendServer::Stop() {
  {
    std::lock_guard lock(faultMutex_);
    stopping_ = true;
  }
  stopSignal_.notify_all();
  if (http_) http_->stop();
  // Idle keep-alive connections would hold the worker threads for their whole time-out.
  if (port_ > 0) ShutDownConnections(port_);
  if (thread_.joinable()) thread_.join();
}

void BackendServer::SetFault(const Fault& fault) {
  std::lock_guard lock(faultMutex_);
  std::erase_if(faults_, [&](const Fault& f) { return f.path == fault.path; });
  faults_.push_back(fault);
}

void BackendServer::ClearFaults() {
  std::lock_guard lock(faultMutex_);
  faults_.clear();
}

bool BackendServer::ApiKeyAccepted(const httplib::Request& request) const {
  return request.has_header("x-api-key") && SecretsEqual(request.get_header_value("x-api-key"), options_.apiKey);
}

bool BackendServer::InjectFault(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(faultMutex_);
  const auto found = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) { return f.path == request.path; });
  if (found == faults_.end()) return false;
  const Fault fault = *found;
  switch (fault.kind) {
    case Fault::Kind::Delay:
      stopSignal_.wait_for(lock, std::chrono::duration<double>(fault.delaySeconds), [&] { return stopping_; });
      return false;
    case Fault::Kind::Drop:
      lock.unlock();
      ShutDownConnections(port_, request.remote_port);
      return true;
    case Fault::Kind::Status:
      Reply(response, fault.status, {{"message", "injected status " + std::to_string(fault.status)}});
      return true;
    case Fault::Kind::Garbage:
      response.status = 200;
      response.set_content("<html>\x01\x02 not json {{{", "application/json");
      return true;
  }
  return false;
}

void BackendServer::Route() {
  httplib::SSLServer& http = *http_;
  http.set_payload_max_length(options_.maxBodyBytes);
  httplib::Headers securityHeaders;
  for (auto& [name, value] : SecurityHeaders()) securityHeaders.emplace(std::move(name), std::move(value));
  http.set_default_headers(std::move(securityHeaders));
  // A worker is held by each open connection, idle ones included (a TLS handshake or a keep-alive
  // wait), so the pool may grow to many more workers than the machine has cores.
  http.new_task_queue = [this] { return new GrowingThreadPool(options_.workers, options_.reservedWorkers); };
  // Once every unreserved worker is taken, a reserved one answers sign-ins and sends everyone else
  // away at once rather than letting them queue behind whoever holds the workers.
  http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (!GrowingThreadPool::OnReservedWorker() || IsSignIn(request.path)) return Handled::Unhandled;
    response.set_header("Retry-After", "2");
    Reply(response, 503, {{"message", "Service Unavailable: the backend is busy, try again shortly"}});
    return Handled::Handled;
  });
  // Address reuse for quick restarts, but no port sharing: a second backend on a taken port must fail.
  http.set_socket_options([this](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenSocket_ = socket;
  });
  // Faults apply inside the handlers, once the request body has been read: answering earlier would
  // leave the body in the connection to be misread as the next request.
  auto faultable = [this](httplib::Server::Handler handler) {
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
      if (!InjectFault(request, response)) handler(request, response);
    };
  };

  for (const Call& call : Calls()) {
    http.Post(call.path, faultable([this, &call](const httplib::Request& request, httplib::Response& response) {
      if (!ApiKeyAccepted(request)) return Reply(response, 401, {{"message", "Unauthorized: missing or wrong x-api-key"}});
      response.set_content(AnswerCall(*service_, call, request.body, request.remote_addr).Text(), "application/json");
    }));
  }

  http.Get(R"(/pictures/badges/(bronze|silver|gold)\.png)", faultable([](const httplib::Request& request, httplib::Response& response) {
    ReplyWithPicture(request, response, *MedalPicture(request.matches[1]));
  }));
  http.Get(R"(/pictures/ads/([A-Za-z0-9_-]+)/(main|zoom)\.png)", faultable([this](const httplib::Request& request, httplib::Response& response) {
    if (!store_->FindAd(request.matches[1])) return Reply(response, 404, {{"message", "no such ad"}});
    ReplyWithPicture(request, response, AdPicture(request.matches[1], request.matches[2] == "zoom"));
  }));
  http.Get("/maps/api/geocode/json", faultable([this](const httplib::Request& request, httplib::Response& response) {
    Reply(response, 200, service_->Geocode(request.get_param_value("latlng"), request.get_param_value("key"), options_.geocodeKey));
  }));
  ServeProfileSite(http, *store_, *service_, options_.clock);
  // The page's addresses are its own origin; its keys are the ones every client of this backend holds.
  if (!options_.gameFolder.empty())
    ServeGame(http, options_.gameFolder, json{{"apiKey", options_.apiKey}, {"geocodeKey", options_.geocodeKey}}.dump());
  // For a load balancer: no key, and nothing but whether the database answers.
  http.Get("/healthz", [this](const httplib::Request&, httplib::Response& response) {
    const Health health = CheckHealth(*store_);
    Reply(response, health.status, health.body);
  });

  http.set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request& request, httplib::Response& response) {
    if (!response.body.empty()) return Handled::Unhandled;
    const Call* call = CallOf(request.path);
    if (response.status == 413 && call) {
      Reply(response, 413,
            {{"code", call->block + 1},
             {"message", "Missing required arguments: the body is larger than " + std::to_string(options_.maxBodyBytes) + " bytes"},
             {"data", json::object()}});
    } else {
      Reply(response, response.status, {{"message", "HTTP status " + std::to_string(response.status)}});
    }
    return Handled::Handled;
  }));
  http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
    std::string what = "internal error";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    Reply(response, 500, {{"message", what}});
  });
}

}  // namespace bt::server
