/*
 * Runs a BackendServer inside the calling process, either synchronously through the constructor or
 * on a thread through StartInBackground. Both paths check the keys and end in Open, which builds
 * and starts the server. ready_ carries the outcome: AddPlayer waits on it, while address and
 * certificateFile answer at once. In the background case those two are therefore fixed before the
 * thread starts.
 */
#include "server/EmbeddedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "server/backend/BackendServer.h"

namespace bt::server {
namespace {

// BackendOptions reads an empty geocoding key as the API key, so empty is refused along with an
// equal one.
void CheckKeys(const EmbeddedServerOptions& options) {
  if (options.geocodeKey.empty() || options.geocodeKey == options.apiKey) {
    throw std::invalid_argument("embedded backend: the geocoding key must be set and differ from the API key");
  }
}

/// A free loopback port held, bound but not listening, until the backend binds it too: the
/// address reuse both sockets ask for allows that, and no other program can take the port between.
class PortHold {
 public:
  PortHold() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (socket_ < 0) throw std::runtime_error(std::string("embedded backend: no socket: ") + std::strerror(errno));
    const int yes = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 in the zeroed address lets the kernel choose; getsockname then reads back the choice.
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      // Saved first because close may overwrite errno.
      const std::string why = std::strerror(errno);
      ::close(socket_);
      throw std::runtime_error("embedded backend: no free loopback port: " + why);
    }
    port_ = ntohs(address.sin_port);
  }
  ~PortHold() { ::close(socket_); }
  PortHold(const PortHold&) = delete;
  PortHold& operator=(const PortHold&) = delete;

  [[nodiscard]] int port() const { return port_; }

 private:
  int socket_;
  int port_ = 0;
};

}  // namespace

EmbeddedServer::EmbeddedServer(const EmbeddedServerOptions& options) {
  CheckKeys(options);
  Open(options, 0);
  // Already fulfilled, so AddPlayer never waits on a server built this way.
  std::promise<void> served;
  served.set_value();
  ready_ = served.get_future().share();
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::StartInBackground(const EmbeddedServerOptions& options,
                                                                  std::function<void(const std::string& why)> onFailure) {
  CheckKeys(options);
  // Clients read the certificate before the backend may have written it, so its place must be known.
  if (options.certificateFile.empty()) throw std::invalid_argument("embedded backend: the certificate file must be named");
  std::unique_ptr<EmbeddedServer> embedded(new EmbeddedServer());
  // Shared with the thread's function, which keeps the port held after this method returns and
  // through the bind in Open.
  auto hold = std::make_shared<PortHold>();
  embedded->address_ = "https://127.0.0.1:" + std::to_string(hold->port());
  embedded->certificateFile_ = options.certificateFile;
  std::promise<void> served;
  embedded->ready_ = served.get_future().share();
  embedded->starting_ = std::thread([self = embedded.get(), options, hold, onFailure = std::move(onFailure),
                                     served = std::move(served)]() mutable {
    try {
      self->Open(options, hold->port());
      served.set_value();
    } catch (const std::exception& e) {
      // Runs on the background thread, before waiters on ready_ wake with the same exception.
      if (onFailure) onFailure(e.what());
      served.set_exception(std::current_exception());
    }
  });
  return embedded;
}

void EmbeddedServer::Open(const EmbeddedServerOptions& options, int port) {
  BackendOptions backend;
  backend.database = options.database;
  backend.certificateFile = options.certificateFile;
  backend.keyFile = options.keyFile;
  backend.port = port;
  // The game pins the very file the backend writes.
  backend.renewAuthorityCertificate = true;
  backend.apiKey = options.apiKey;
  backend.geocodeKey = options.geocodeKey;
  server_ = std::make_unique<BackendServer>(std::move(backend));
  server_->Start();
  // Only the synchronous start fills these in; the background start has set both already, so its
  // thread writes neither while callers may be reading them.
  if (address_.empty()) address_ = server_->address();
  if (certificateFile_.empty()) certificateFile_ = server_->certificateFile();
}

EmbeddedServer::~EmbeddedServer() {
  // The thread uses this object through a raw pointer, so it must finish before any member goes.
  if (starting_.joinable()) starting_.join();
}

std::string EmbeddedServer::address() const { return address_; }

std::filesystem::path EmbeddedServer::certificateFile() const { return certificateFile_; }

std::string EmbeddedServer::AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                                      const std::string& lastName, const std::string& zipCode) {
  // Blocks until the background start ends and rethrows its exception, so server_ is set and
  // started beyond this line.
  ready_.get();
  return server_->store().AddPlayer(email, password, firstName, lastName, zipCode).vnid;
}

}  // namespace bt::server
