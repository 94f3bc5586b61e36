#pragma once
// The account backend the game runs itself when its deployment names none.
#include <memory>

#include "src/net/EmbeddedBackend.h"

namespace app {

/// Starts the local backend on a loopback port, with its data in the data folder's "backend/",
/// when the settings in force have no backend address, and applies the settings it serves with.
/// Null when a backend is configured, or when the local one cannot start (said on standard error).
[[nodiscard]] std::unique_ptr<Quorvell::Net::EmbeddedBackend> StartLocalBackend();

}  // namespace app
