#include "src/overlay/LocalizationFile.h"

#include "engine/core/JsonReader.h"

namespace Quorvell::Venmark {

LocalizationFileRead ReadLocalizationFile(std::string_view text, std::string_view origin) {
  LocalizationFileRead read;
  const std::string where(origin);
  const engine::Result<nlohmann::json> json = engine::ReadJson(text);
  if (!json.ok()) {
    read.error = where + ": not JSON (" + json.error() + ")";
    return read;
  }
  const nlohmann::json& root = *json;
  if (!root.is_object() || !root.contains("items") || !root["items"].is_array()) {
    read.error = where + ": expected an object with the list \"items\"";
    return read;
  }
  const nlohmann::json& items = root["items"];
  for (std::size_t i = 0; i < items.size(); ++i) {
    const nlohmann::json& item = items[i];
    const std::string at = where + ": items[" + std::to_string(i) + "]";
    std::string problem;
    LocalizationEntry entry;
    if (!item.is_object()) {
      problem = at + ": expected an object";
    } else {
      for (auto [member, target] : {std::pair{"Key", &entry.key}, {"English", &entry.english}, {"Spanish", &entry.spanish}}) {
        if (item.contains(member) && item[member].is_string()) {
          *target = item[member].get<std::string>();
        } else if (problem.empty()) {
          problem = at + ": \"" + member + "\" must be a string";
        }
      }
    }
    if (problem.empty()) read.entries.push_back(std::move(entry));
    else read.error += (read.error.empty() ? "" : "\n") + problem;
  }
  return read;
}

}  // namespace Quorvell::Venmark
