#pragma once
// The one JSON reader for outside text (answers, cache lines, settings, scenes): every library
// error and over-deep nesting become values; and string quoting for JSON written by hand.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

/// Deepest nesting of arrays and objects that ReadJson accepts by default (network answers, stores).
inline constexpr int kMaxJsonDepth = 64;
/// Deepest nesting accepted in scene and template files, whose object trees nest deeper; still
/// shallow enough for every recursive walk over the document.
inline constexpr int kMaxFileJsonDepth = 1024;

/// Parses `text`, which must be one whole JSON text (a NUL byte ends nothing): the document, or
/// the reason there is none (with the offending position). A document nested deeper than
/// `maxDepth` is refused before it is built, and no exception of the JSON library (syntax, a
/// number out of range, …) leaves this call.
[[nodiscard]] Result<nlohmann::json> ReadJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// When ReadJson refuses `text` for a number too large to hold: the member names (array positions
/// as digits) from the root down to it, so that a reader can name the setting; empty otherwise
/// and for a bare number.
[[nodiscard]] std::vector<std::string> JsonOverflowPath(std::string_view text, int maxDepth = kMaxJsonDepth);

/// Member `name` of `object` as text: a string as it stands, a number, boolean, array or object
/// as its JSON text, and "" for null, a missing member or an `object` that is no object.
[[nodiscard]] std::string MemberText(const nlohmann::json& object, const char* name);

/// `value` as a quoted JSON string with every escape JSON needs; bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string QuoteJson(std::string_view value);

}  // namespace engine
