/*
 * Builds the token with its "${" and "}" in place, ready for Translate; an empty declaring type
 * drops its segment and slash.
 */
#include "src/localization/ObjectLocalizerExtensions.h"

namespace ObjectLocalizerExtensions {

std::string EnumToken(std::string_view enumType, std::string_view valueName, std::string_view declaringType) {
  std::string token = "${Enum/";
  if (!declaringType.empty()) token.append(declaringType).append("/");
  token.append(enumType).append("/").append(valueName).append("}");
  return token;
}

}  // namespace ObjectLocalizerExtensions
