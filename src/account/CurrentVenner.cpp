/*
 * Keeps the signed-in user's profile and ties badge progress to the user's id. ParseUserData fills
 * the fields from the backend's answer, then CheckCurrentVennerData claims the progress stored
 * under the bare tags if the id has none of its own. Both kinds of progress sit in the engine's
 * settings, the user's with the id before the tag.
 */
#include "src/account/CurrentVenner.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/JsonReader.h"
#include "engine/services/Services.h"
#include "src/account/GameIdentifiers.h"

namespace Quorvell::Venmark {
namespace {

// Holds addresses, so the tags are read when used and not during static initialisation.
const std::string* const kTierTags[] = {&GameIdentifiers::bronzeBadgeCompletedTag, &GameIdentifiers::silverBadgeCompletedTag,
                                        &GameIdentifiers::goldBadgeCompletedTag};

std::string FirstUpper(const std::string& name) {
  // toupper is undefined for negative values, hence the cast to unsigned char.
  return name.empty() ? "" : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
}

}  // namespace

void CurrentVenner::ParseUserData(const std::string& jsonData) {
  const engine::Result<nlohmann::json> read = engine::ReadJson(jsonData);
  if (!read.ok()) engine::Log::Warning("CurrentVenner: profile answer is not JSON: " + read.error());
  const nlohmann::json empty = nlohmann::json::object();
  // Any unusable answer becomes an empty object, so the same reads serve both cases.
  const nlohmann::json& data =
      read.ok() && read->is_object() && read->contains("data") ? (*read)["data"] : empty;
  // Read as text whatever their JSON kind: a backend may send the ZIP code or the id as a number.
  emailAddr = engine::MemberText(data, "email");
  firstName = engine::MemberText(data, "firstName");
  lastName = engine::MemberText(data, "lastName");
  zipCode = engine::MemberText(data, "zipCode");
  vnid = engine::MemberText(data, "vnid");
  // Comes last because it needs the new vnid.
  CheckCurrentVennerData();
}

std::string CurrentVenner::GetInitials() { return FirstUpper(firstName) + FirstUpper(lastName); }

void CurrentVenner::ClearVenner() {
  emailAddr.clear();
  firstName.clear();
  lastName.clear();
  zipCode.clear();
  vnid.clear();
}

std::string CurrentVenner::GetZipCode() {
  const std::optional<std::string> located = locationZip ? locationZip() : std::nullopt;
  if (!located) return zipCode;
  zipCodeLocServ = *located;
  // An empty text or "-1" counts as no location, and the profile's ZIP code is used.
  return zipCodeLocServ.empty() || zipCodeLocServ == "-1" ? zipCode : zipCodeLocServ;
}

void CurrentVenner::CheckCurrentVennerData() {
  // Without an id, the user's keys would be the bare tags themselves.
  if (!vnid.empty() && FirstLogin()) ClaimExistingProgress();
}

bool CurrentVenner::FirstLogin() {
  for (const std::string* tag : kTierTags) {
    // One existing key is enough, even with the value 0.
    if (engine::Settings().HasKey(vnid + *tag)) return false;
  }
  return true;
}

void CurrentVenner::ClaimExistingProgress() {
  // Missing progress is written as 0, so the keys exist and the next login claims nothing.
  for (const std::string* tag : kTierTags) engine::Settings().SetInt(vnid + *tag, engine::Settings().GetInt(*tag, 0));
  // Clears the bare tags so that the next new user cannot claim the same progress; its Save also
  // covers the writes above.
  ResetBadge();
}

void CurrentVenner::ResetBadge() {
  for (const std::string* tag : kTierTags) engine::Settings().SetInt(*tag, 0);
  engine::Settings().Save();
}

}  // namespace Quorvell::Venmark
