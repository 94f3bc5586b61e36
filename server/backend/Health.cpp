/*
 * Answers a health check by reading the schema version: success gives 200, while a DatabaseError
 * gives 503 and sends its reason to stderr.
 */
#include "server/backend/Health.h"

#include <iostream>

namespace bt::server {

Health CheckHealth(AccountStore& store) {
  try {
    const int version = store.SchemaVersion();
    return {200, {{"status", "ok"}, {"database", store.EngineName()}, {"schemaVersion", version}}};
  } catch (const DatabaseError& error) {
    std::cerr << "bridgetrades-backend: health check: " << error.what() << std::endl;
    return {503, {{"status", "unavailable"}, {"database", store.EngineName()}}};
  }
}

}  // namespace bt::server
