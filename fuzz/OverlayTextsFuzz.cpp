// libFuzzer target for the overlay's text file reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/overlay/LocalizationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Quorvell::Venmark::LocalizationFileRead read = Quorvell::Venmark::ReadLocalizationFile(text, "fuzz");
  // A text without an "items" list can keep no entry.
  if (!read.entries.empty() && text.find("items") == std::string::npos) std::abort();
  return 0;
}
