#include "server/EmbeddedServer.h"

#include <stdexcept>

#include "server/backend/BackendServer.h"

namespace bt::server {

EmbeddedServer::EmbeddedServer(const EmbeddedServerOptions& options) {
  if (options.geocodeKey.empty() || options.geocodeKey == options.apiKey) {
    throw std::invalid_argument("embedded backend: the geocoding key must be set and differ from the API key");
  }
  BackendOptions backend;
  backend.database = options.database;
  backend.certificateFile = options.certificateFile;
  backend.keyFile = options.keyFile;
  // The game pins the very file the backend writes.
  backend.renewAuthorityCertificate = true;
  backend.apiKey = options.apiKey;
  backend.geocodeKey = options.geocodeKey;
  server_ = std::make_unique<BackendServer>(std::move(backend));
  server_->Start();
}

EmbeddedServer::~EmbeddedServer() = default;

std::string EmbeddedServer::address() const { return server_->address(); }

std::filesystem::path EmbeddedServer::certificateFile() const { return server_->certificateFile(); }

std::string EmbeddedServer::AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                                      const std::string& lastName, const std::string& zipCode) {
  return server_->store().AddPlayer(email, password, firstName, lastName, zipCode).vnid;
}

}  // namespace bt::server
