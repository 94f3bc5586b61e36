/*
 * Turns the geocoding service's JSON text into plain records and picks a US ZIP out of them.
 * ReadGeocodeAnswer fails when the text does not parse or its root is not an object; below the
 * root a missing or mistyped member just reads as empty, which the small helpers take care of.
 * PostalCodeOf then works on the records alone and keeps "no code" (a success with empty text)
 * apart from "a code of another form" (a failure).
 */
#include "src/location/GeocodeAnswer.h"

#include <algorithm>

#include "engine/core/JsonReader.h"

namespace Quorvell::Net {
namespace {

using nlohmann::json;

std::string Text(const json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return "";
  if (found->is_string()) return found->get<std::string>();
  // Coordinates come as numbers; the record keeps them as text.
  if (found->is_number()) return found->dump();
  return "";
}

/// The member, or a null value that lives as long as the program (never a temporary).
const json& Member(const json& object, const char* key) {
  // Null is neither an array nor an object, so callers test the kind once and need no separate
  // check for an absent member.
  static const json none;
  const auto found = object.find(key);
  return found == object.end() ? none : *found;
}

std::vector<std::string> Texts(const json& object, const char* key) {
  std::vector<std::string> texts;
  const json& list = Member(object, key);
  if (!list.is_array()) return texts;
  for (const json& item : list)
    if (item.is_string()) texts.push_back(item.get<std::string>());
  return texts;
}

}  // namespace

engine::Result<GoogleGeoCodeResponse> ReadGeocodeAnswer(const std::string& text) {
  const engine::Result<nlohmann::json> read = engine::ReadJson(text);
  if (!read) return engine::Failure("the geocoding answer is not JSON: " + read.error());
  if (!read->is_object()) return engine::Failure("the geocoding answer is not a JSON object");
  GoogleGeoCodeResponse answer;
  // root and the references taken from it below point into read, which must outlive them; the
  // answer gets copies.
  const json& root = *read;
  answer.status = Text(root, "status");
  const json& results = Member(root, "results");
  if (!results.is_array()) return answer;
  for (const json& item : results) {
    if (!item.is_object()) continue;
    // Added before its parts are read, so an entry without geometry or components still counts as
    // a result.
    GeocodeResult& result = answer.results.emplace_back();
    result.formatted_address = Text(item, "formatted_address");
    result.types = Texts(item, "types");
    if (const json& geometry = Member(item, "geometry"); geometry.is_object()) {
      result.geometry.location_type = Text(geometry, "location_type");
      if (const json& location = Member(geometry, "location"); location.is_object())
        result.geometry.location = {Text(location, "lat"), Text(location, "lng")};
    }
    const json& components = Member(item, "address_components");
    if (!components.is_array()) continue;
    for (const json& component : components) {
      if (!component.is_object()) continue;
      result.address_components.push_back({Text(component, "long_name"), Text(component, "short_name"), Texts(component, "types")});
    }
  }
  return answer;
}

engine::Result<std::string> PostalCodeOf(const GoogleGeoCodeResponse& answer) {
  std::string zip;
  if (answer.results.empty()) return zip;
  for (const address_component& component : answer.results.front().address_components)
    for (const std::string& type : component.types)
      if (type == "postal_code") zip = component.long_name;
  const bool fiveDigits =
      zip.size() == 5 && std::all_of(zip.begin(), zip.end(), [](char c) { return c >= '0' && c <= '9'; });
  // "94103" passes, "94103-1234" has ten characters and is refused, and a first result without a
  // postal code gives "" as a success.
  if (zip.empty() || fiveDigits) return zip;
  return engine::Failure("the postal code \"" + zip + "\" is not a ZIP of five digits; no ZIP taken");
}

}  // namespace Quorvell::Net
