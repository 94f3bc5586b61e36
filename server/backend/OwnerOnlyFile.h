#pragma once
// Files that hold secrets (the database, the TLS key) are readable by their owner alone.
#include <filesystem>

namespace bt::server {

/// Creates `file` when missing and gives it mode 0600 either way; throws naming the file when it
/// cannot. Later writes keep the mode, so no secret is ever on disk with a wider one.
void EnsureOwnerOnlyFile(const std::filesystem::path& file);

}  // namespace bt::server
