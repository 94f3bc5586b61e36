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
/// log line, on failure. Missing parent folders are created. The temporary file's name is unique
/// to the process and the write, "<name>.tmp-<pid>-<n>", so writers never share one.
bool WriteAllText(const std::filesystem::path& file, std::string_view text);
/// Removes the temporary files that writes of `file` left behind when their process died (and
/// the older shared "<name>.tmp"); those of writers still running stay.
void RemoveStaleTemporaries(const std::filesystem::path& file);
/// Renames `file` to "<name>.<what>-<UTC time stamp>" (with "-2", "-3"… when that name is taken),
/// so that no earlier copy is overwritten; the new name, or nothing when the rename failed.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view what);
/// Copies `file` the same way, leaving it in place.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view what);
/// Appends `text` to the file, creating it; false, with a log line, on failure.
bool AppendAllText(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
