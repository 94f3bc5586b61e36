/*
 * Works out from the stored version alone which schema steps are still to run, refusing a version
 * outside the list.
 */
#include "server/backend/SchemaMigrations.h"

#include <string>

#include "server/backend/DatabaseError.h"

namespace bt::server {

std::span<const std::string> PendingMigrations(std::span<const std::string> all, int version) {
  if (version < 0 || static_cast<std::size_t>(version) > all.size()) {
    throw DatabaseError("the database's schema version " + std::to_string(version) + " is not one this backend knows (it knows 0 to " +
                        std::to_string(all.size()) + "); use a newer backend");
  }
  // With three steps, version 1 leaves the last two and version 3 leaves none.
  return all.subspan(static_cast<std::size_t>(version));
}

}  // namespace bt::server
