#pragma once
// Files built into the backend (server/pictures), so it serves them wherever it is installed.
#include <span>
#include <string_view>

namespace bt::server {

/// One built-in file: its path below server/pictures ("ads/MainMenuAd1/main.png") and its bytes.
struct EmbeddedFile {
  std::string_view path;
  std::string_view bytes;
};

/// Every built-in file.
[[nodiscard]] std::span<const EmbeddedFile> EmbeddedFiles();

}  // namespace bt::server
