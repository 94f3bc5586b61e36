#pragma once
// The deployment settings of the browser build, which has no --config: the backend that serves
// the game (bridgetrades-backend --serve-game) hands the page its keys as "/play/deployment.json",
// and every address is the page's own origin unless that file names another.
#include <string>

#include "engine/core/Result.h"
#include "src/net/DeploymentSettings.h"

namespace Quorvell::Net {

/// The settings in `text` (as a --config file, "" for none) for a page of `origin`
/// ("https://host:port"): the backend, the profile site, its home and games pages and the
/// geocoding service default to the origin. The error names what is wrong.
[[nodiscard]] engine::Result<DeploymentSettings> PageDeployment(const std::string& text, const std::string& origin);

}  // namespace Quorvell::Net
