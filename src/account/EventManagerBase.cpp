/*
 * Builds and sends the texts that tell the backend about finished badge tiers and named game
 * events, and turns its badge answer into calls that queue badges. The Give calls store a tier in
 * the settings under the player's id plus the tier tag, and the badge text reads the same key back
 * when it is built. Building either text runs Init first if it has not run. Sending a badge event
 * opens a wait that the parsed answer, or a reported failure, ends.
 */
#include "src/account/EventManagerBase.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/JsonReader.h"
#include "engine/services/Services.h"
#include "src/account/BadgeController.h"
#include "src/account/CurrentVenner.h"
#include "src/account/GameIdentifiers.h"

namespace Quorvell::Venmark {
namespace {

void Give(const std::string& tag) {
  // The reader in Init joins the key the same way, so both must change together: for vnid "42" the
  // bronze key is "42bronzeBadge".
  engine::Settings().SetInt(CurrentVenner::vnid + tag, 1);
  engine::Settings().Save();
}

std::string Lower(std::string text) {
  // The unsigned char parameter matters, because std::tolower is undefined for the negative values
  // a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Appends without clearing eventVars, so a second run before a Reset would report each tier twice;
// the text builders check beenInitilized for this reason.
void EventManagerBase::Init() {
  // Pointers to the static tags outlive the loop, so each reader can keep one. The event and
  // member names are fixed here, while the settings key is joined anew at every read.
  for (const std::string* tag : {&GameIdentifiers::bronzeBadgeCompletedTag, &GameIdentifiers::silverBadgeCompletedTag,
                                 &GameIdentifiers::goldBadgeCompletedTag}) {
    // The flag is read when the event is built, under the player's id at that moment.
    eventVars.emplace_back(*tag + "Change", *tag + "Completed", [tag] {
      // A flag that was never stored falls back to 0 and reads as "false". The text goes into the
      // JSON without quotes, as a literal.
      return engine::Settings().GetInt(CurrentVenner::vnid + *tag, 0) == 1 ? std::string("true") : std::string("false");
    });
  }
  beenInitilized = true;
  waitingForBadgeData = true;
}

void EventManagerBase::GiveBronzeBadge() { Give(GameIdentifiers::bronzeBadgeCompletedTag); }
void EventManagerBase::GiveSilverBadge() { Give(GameIdentifiers::silverBadgeCompletedTag); }
void EventManagerBase::GiveGoldBadge() { Give(GameIdentifiers::goldBadgeCompletedTag); }

std::string EventManagerBase::BadgeEventText() {
  if (!beenInitilized) Init();
  std::string text = "\"events\":[";
  for (size_t i = 0; i < eventVars.size(); ++i) {
    const EventVar& var = eventVars[i];
    // A finished bronze tier gives {"event":"bronzeBadgeChange","data":
    // {"bronzeBadgeCompleted":true}}.
    text += "{\"event\":" + engine::QuoteJson(var.jsonTitle()) + ",\"data\": {" + engine::QuoteJson(var.jsonProp()) + ":" +
            var.getFunction() + "}}";
    if (i + 1 < eventVars.size()) text += ",";
  }
  return text + "]";
}

std::string EventManagerBase::DataEventText(const std::string& eventName,
                                            const std::vector<std::pair<std::string, std::string>>& data) {
  if (!beenInitilized) Init();
  std::string text = "\"events\":[{ \"event\": " + engine::QuoteJson(eventName) + ", \"data\" : {";
  for (size_t i = 0; i < data.size(); ++i) {
    // Values go in unquoted, so the caller must pass valid JSON literals. Lowering turns "True"
    // into true, but it also lowers the letters inside a quoted text.
    text += engine::QuoteJson(data[i].first) + ": " + Lower(data[i].second);
    if (i + 1 < data.size()) text += ",";
  }
  return text + "}}]";
}

void EventManagerBase::SendBadgeEvent() {
  const std::string text = BadgeEventText();
  // Set before the send, so that an answer or failure handled during the call is not overwritten.
  waitingForBadgeData = true;
  if (sender) sender->SendBadgeEvent(text);
}

void EventManagerBase::SendDataEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& data) {
  const std::string text = DataEventText(eventName, data);
  if (sender) sender->SendGameData(text);
}

void EventManagerBase::ParseEventReturnData(const std::string& jsonData) {
  engine::Log::Info("Badge Data:" + engine::MaskSecrets(jsonData));
  // Cleared ahead of the early returns, so an empty or malformed answer also ends the overlay's
  // wait.
  waitingForBadgeData = false;
  if (jsonData.empty()) return;
  const engine::Result<nlohmann::json> read = engine::ReadJson(jsonData);
  if (!read.ok()) {
    engine::Log::Warning("EventManagerBase: badge answer is not JSON: " + read.error());
    return;
  }
  const nlohmann::json& answer = *read;
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array() || answer["data"].empty()) return;
  for (const nlohmann::json& award : answer["data"]) {
    // A missing badge object or a member that is not a string reads as "", so one malformed award
    // does not keep the later ones from being handled.
    const nlohmann::json badge = award.is_object() && award.contains("badge") ? award["badge"] : nlohmann::json::object();
    auto text = [&](const char* name) {
      return badge.is_object() && badge.contains(name) && badge[name].is_string() ? badge[name].get<std::string>() : std::string();
    };
    BadgeController::AddNewBadge(text("title"), text("description"), text("title_sp"), text("description_sp"), text("image"));
  }
}

}  // namespace Quorvell::Venmark
