#pragma once
// The overlay's text file: {"items": [{"Key": "...", "English": "...", "Spanish": "..."}, ...]}.
#include <string>
#include <string_view>
#include <vector>

namespace Quorvell::Venmark {

/// One keyed text in both languages.
struct LocalizationEntry {
  std::string key;
  std::string english;
  std::string spanish;
};

/// The well-formed entries in file order, and what was wrong with the rest (one line each), or
/// why the text is no localization file at all.
struct LocalizationFileRead {
  std::vector<LocalizationEntry> entries;
  std::string error;  // empty when every entry was read
};

/// Reads the file's text; `origin` names it in the error ("QVMLocalizationFile: items[3]: ...").
[[nodiscard]] LocalizationFileRead ReadLocalizationFile(std::string_view text, std::string_view origin);

}  // namespace Quorvell::Venmark
