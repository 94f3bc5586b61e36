#pragma once
// Schema versions: each store lists the statements that take its schema from one version to the
// next, runs the missing ones in one transaction at start and records the version reached.
#include <span>
#include <string>

namespace bt::server {

/// The steps of `all` a database at `version` has not had yet; throws DatabaseError when the
/// database is newer than this program.
[[nodiscard]] std::span<const std::string> PendingMigrations(std::span<const std::string> all, int version);

}  // namespace bt::server
