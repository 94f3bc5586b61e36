/*
 * Looks up backend result codes in a table that Init fills and UnInit empties, with the
 * initialized flag telling whether it is filled.
 */
#include "src/net/APIErrorMessages.h"

namespace Quorvell::Net {

// A repeated call returns at once and leaves the table as it stands.
void APIErrorMessages::Init() {
  if (initialized) return;
  errorCodeDict = {
      {10500, "Log in Successful"},       {10501, "Missing required arguments"}, {10502, "Database error"},
      {10503, "Invalid email address"},   {10504, "Invalid password"},

      {10600, "Get profile successful"},  {10601, "Missing required arguments"}, {10602, "Database error"},
      {10603, "Invalid access token"},    {10604, "Profile not found"},

      {10700, "Register game successful"}, {10701, "Missing required arguments"}, {10702, "Database error"},
      {10703, "Invalid access token"},     {10704, "Game not found"},             {10705, "Game already registered"},

      {10800, "Event send successful"},   {10801, "Missing required arguments"}, {10802, "Invalid arguments"},
      {10803, "Database error"},          {10804, "Invalid access token"},       {10805, "Game not registered"},
      {10806, "No game event schemas"},   {10807, "Invalid game events"},

      {10900, "Token refresh successful"}, {10901, "Missing required arguments"}, {10902, "Database error"},
      {10903, "Ivalid access token"},      {10904, "Invalid refresh token"},
  };
  initialized = true;
}

void APIErrorMessages::UnInit() {
  initialized = false;
  errorCodeDict.clear();
}

// Does not fill the table itself: before Init even 10500 gives the fallback. The whole code is the
// key, as the same last digits differ by group: 10503 is a bad email address, 10603 a bad access
// token.
std::string APIErrorMessages::GetErrorMessage(int code) {
  const auto found = errorCodeDict.find(code);
  return found == errorCodeDict.end() ? "Unknown Error Code" : found->second;
}

}  // namespace Quorvell::Net
