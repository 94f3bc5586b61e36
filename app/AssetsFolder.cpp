/*
 * Picks the folder the game reads its assets from. A folder chosen by the caller is taken if it
 * exists; otherwise candidates are listed in order of preference and the first with a Scenes
 * folder wins. If none has one, the error names each place tried.
 */
#include "app/AssetsFolder.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/ExecutableFolder.h"

namespace app {
namespace {

constexpr const char* kFolderName = "bridgetrades";

/// The absolute folders of XDG_DATA_DIRS, or its default when it is unset or empty.
std::vector<std::filesystem::path> DataDirs() {
  const char* value = std::getenv("XDG_DATA_DIRS");
  std::istringstream list(value && *value ? value : "/usr/local/share/:/usr/share/");
  std::vector<std::filesystem::path> dirs;
  for (std::string dir; std::getline(list, dir, ':');)
    if (std::filesystem::path(dir).is_absolute()) dirs.emplace_back(dir);  // relative entries are ignored
  return dirs;
}

bool HoldsScenes(const std::filesystem::path& folder) {
  // With an error code, a folder that cannot be examined counts as no match instead of throwing
  // and ending the search.
  std::error_code error;
  return std::filesystem::is_directory(folder / "Scenes", error);
}

}  // namespace

std::filesystem::path FindAssetsFolder(const std::string& chosen) {
  if (!chosen.empty()) {
    std::error_code error;
    if (!std::filesystem::is_directory(chosen, error)) throw std::runtime_error(chosen + " is not a folder");
    return chosen;
  }
  std::vector<std::filesystem::path> candidates;
  // An executable in /usr/bin gives /usr/share/bridgetrades once the ".." is folded away.
  if (const auto executable = engine::ExecutableFolder(); !executable.empty())
    candidates.push_back((executable / ".." / "share" / kFolderName).lexically_normal());
  for (const auto& dir : DataDirs()) candidates.push_back(dir / kFolderName);
  // Relative to the working directory, and tried last so that an installed copy wins.
  candidates.emplace_back("assets");
  std::string looked;
  for (const auto& candidate : candidates) {
    if (HoldsScenes(candidate)) return candidate;
    looked += (looked.empty() ? "" : ", ") + candidate.string();
  }
  throw std::runtime_error("cannot find the game's assets (looked in " + looked + "); name their folder with --assets DIR or " +
                           kAssetsVariable);
}

}  // namespace app
