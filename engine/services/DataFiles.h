#pragma once
// Whole-file text access for files in the persistent data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file as text, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadAllText(const std::filesystem::path& file);
/// Replaces the file's contents atomically (temporary file, flush to disk, rename); false, with a
/// log line, on failure. Missing parent folders are created.
bool WriteAllText(const std::filesystem::path& file, std::string_view text);
/// Appends `text` to the file, creating it; false, with a log line, on failure.
bool AppendAllText(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
