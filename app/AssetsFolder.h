#pragma once
// Where the game's assets are: named on the command line or in the environment, or found beside the
// executable as installed (bin/../share/bridgetrades, which the build tree links to the source's
// assets), under XDG_DATA_DIRS, or in ./assets.
#include <filesystem>
#include <string>

namespace app {

/// The environment variable that names the assets folder, like --assets.
inline constexpr const char* kAssetsVariable = "BRIDGETRADES_ASSETS";

/// `chosen` when not empty (it must be a folder), else the first folder of the search that holds
/// the game's scenes. Throws std::runtime_error saying what was wrong, or every place looked in.
[[nodiscard]] std::filesystem::path FindAssetsFolder(const std::string& chosen);

}  // namespace app
