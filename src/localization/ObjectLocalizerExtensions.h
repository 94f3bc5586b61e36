#pragma once
// Localized names of enum values: the key "Enum/[Outer/]Type/Value" looked up through Localizer.
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "src/localization/Localizer.h"

namespace ObjectLocalizerExtensions {

/// The token text "${Enum/<declaringType/><enumType>/<valueName>}" for an enum value.
[[nodiscard]] std::string EnumToken(std::string_view enumType, std::string_view valueName,
                                    std::string_view declaringType = {});

/// The localized name of `value` (an enum declared with ENGINE_ENUM), e.g. Trade::Laborers ->
/// the text of "Enum/Trade/Laborers". `declaringType` names the type it is nested in, if any.
template <class E>
[[nodiscard]] std::string ToLocalizedString(E value, std::string_view enumType, std::string_view declaringType = {}) {
  return Localizer::Translate(EnumToken(enumType, engine::EnumNames<E>::Get().at(static_cast<std::size_t>(value)),
                                        declaringType));
}

}  // namespace ObjectLocalizerExtensions
