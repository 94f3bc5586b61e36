/*
 * Appends members to an object text whose closing brace is added only by Text().
 */
#include "src/net/JsonBody.h"

#include "engine/core/JsonReader.h"

namespace Quorvell::Net {

using engine::QuoteJson;

void JsonBody::Separate() {
  // The text starts as "{", so a length above 1 means a member precedes.
  if (text_.size() > 1) text_ += ',';
}

JsonBody& JsonBody::Member(std::string_view name, std::string_view value) {
  Separate();
  text_ += QuoteJson(name) + ": " + QuoteJson(value);
  return *this;
}

JsonBody& JsonBody::Raw(std::string_view memberText) {
  Separate();
  text_ += memberText;
  return *this;
}

}  // namespace Quorvell::Net
