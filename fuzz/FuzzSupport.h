#pragma once
// What the fuzz targets share: the input as text, and a scratch folder of the process for the
// readers that take a file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace bt::fuzz {

/// Millions of runs would print millions of lines; the readers' errors are what is fuzzed, not shown.
[[maybe_unused]] inline const bool quietLog = (engine::Log::SetPrinting(false), true);

[[nodiscard]] inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process, removed when it exits.
[[nodiscard]] inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto made = std::filesystem::temp_directory_path() / ("bt-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(made);
    std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
    return made;
  }();
  return folder;
}

/// Replaces `file` (under the scratch folder) with `bytes`.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bt::fuzz
