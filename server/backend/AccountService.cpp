/*
 * Turns each backend request into an answer: it checks the JSON arguments, works on the account
 * store, and builds a coded reply. The methods that return an Answer share one path: required
 * fields are read first, a gap ends the call with its "missing" code, and the store work then runs
 * inside a guard that gives database failures a code of their own. Login, ChangePassword and
 * SignUp also share one throttle, which they ask before checking or hashing a password and tell
 * about failures afterwards. Token holders are resolved to a player id before anything is read or
 * written for them. Geocode stands apart, with its own key check and Google-style status texts
 * instead of codes.
 */
#include "server/backend/AccountService.h"

#include <array>
#include <cmath>
#include <ctime>
#include <optional>
#include <regex>

#include "server/backend/GameNames.h"
#include "server/backend/ResultCodes.h"
#include "server/backend/Secrets.h"
#include "server/backend/SponsorLink.h"

namespace bt::server {
namespace {

using nlohmann::json;

/// The non-empty text member `name` of `body`, or nothing.
std::optional<std::string> Text(const json& body, const char* name) {
  // An array or a bare value as the body gives nothing for every name, so callers report it as
  // missing arguments and need no separate type check.
  if (!body.is_object()) return std::nullopt;
  const auto found = body.find(name);
  // The end test must come first, because the iterator may be dereferenced only when the member
  // exists. A number, a null or "" counts as missing, just like an absent member.
  if (found == body.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) return std::nullopt;
  return found->get<std::string>();
}

Answer Coded(int code, std::string message, json data = json::object()) { return {code, std::move(message), std::move(data)}; }

/// A badge tier with its texts in English and Spanish.
struct Tier {
  const char* tag;    // the event stem the game reports ("bronzeBadge" ...)
  // Also the tier key handed to the store's Award and the file name in the badge URL. The server's
  // picture route accepts just bronze, silver and gold, so a new or renamed tier has to be changed
  // there too.
  const char* name;   // the picture name
  const char* title;
  const char* description;
  const char* titleSpanish;
  const char* descriptionSpanish;
};

constexpr std::array<Tier, 3> kTiers{{
    {"bronzeBadge", "bronze", "Bronze Builder", "You finished your first bridge job and earned the bronze badge.",
     "Constructor de bronce", "Terminaste tu primer trabajo en el puente y ganaste la insignia de bronce."},
    {"silverBadge", "silver", "Silver Builder", "You kept the crew working and earned the silver badge.",
     "Constructor de plata", "Mantuviste al equipo trabajando y ganaste la insignia de plata."},
    {"goldBadge", "gold", "Gold Builder", "You completed the whole bridge and earned the gold badge.",
     "Constructor de oro", "Completaste el puente entero y ganaste la insignia de oro."},
}};

// Finds the tier whose tag plus "Change" equals the event name: "silverBadgeChange" gives the
// silver tier, while "silverBadge" alone gives null. The pointer refers to the constant table, so
// it stays valid after the return.
const Tier* TierOfEvent(const std::string& eventName) {
  for (const Tier& tier : kTiers) {
    if (eventName == std::string(tier.tag) + "Change") return &tier;
  }
  return nullptr;
}

/// Runs `work`, turning a database failure into the call's database-error code.
template <class Work>
Answer Guarded(int databaseCode, Work&& work) {
  // Only DatabaseError is turned into an answer; other exceptions pass through to the caller.
  try {
    return work();
  } catch (const DatabaseError& error) {
    return Coded(databaseCode, std::string("Database error: ") + error.what());
  }
}

}  // namespace

std::string Answer::Text() const { return json{{"code", code}, {"message", message}, {"data", data}}.dump(); }

bool IsKnownGame(const std::string& game) {
  // Compiled on the first call and shared by later ones; the language makes that first
  // initialization thread-safe. The match must cover the whole string, so extra text before or
  // after the name fails it.
  static const std::regex pattern(R"(quorvellgames\.[A-Za-z0-9._-]{1,64})");
  return std::regex_match(game, pattern);
}

std::string IsoTime(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  // gmtime_r fills the local struct, where gmtime would use a static one shared between threads.
  // For example, 90061 seconds become "1970-01-02T01:01:01Z".
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// The store is kept by reference and must outlive the service. The public address may be empty at
// first, as the server sets it once its port is known; picture and sponsor links built before then
// would lack the prefix.
AccountService::AccountService(AccountStore& store, std::function<std::int64_t()> clock, std::string publicAddress)
    : store_(store), clock_(std::move(clock)), publicAddress_(std::move(publicAddress)), throttle_(store.MakeThrottleRecords()) {}

namespace {
json TokenData(const TokenPair& tokens) {
  return {{"accessToken", tokens.accessToken},
          {"expireDate", IsoTime(tokens.accessExpires)},
          {"refreshToken", tokens.refreshToken},
          {"refreshTokenExpireDate", IsoTime(tokens.refreshExpires)}};
}
}  // namespace

Answer AccountService::Login(const json& body, const std::string& client) {
  const auto email = Text(body, "email");
  const auto password = Text(body, "password");
  // A missing argument is answered before the store or the throttle is touched, so it never counts
  // as a failed attempt.
  if (!email || !password) return Coded(codes::kLoginMissing, "Missing required arguments: email, password");
  return Guarded(codes::kLoginDatabase, [&] {
    const auto player = store_.FindPlayerByEmail(*email);
    if (!player) return Coded(codes::kLoginUnknownEmail, "Invalid email address");
    // One clock reading serves the throttle checks, the failure record and the token issue, so
    // they all agree on the time.
    const std::int64_t now = clock_();
    // Only players' addresses are counted, so the throttle grows no larger than the players table.
    if (throttle_.RefusesClient(client, now) || throttle_.RefusesAccount(player->email, now)) {
      // The same code and message as a wrong password, so the caller is not told that the throttle
      // stepped in. The attempt is not passed to Failed either, so trying during the delay adds no
      // further failure.
      return Coded(codes::kLoginWrongPassword, "Invalid password");
    }
    if (!VerifyPassword(player->passwordHash, *password, HashPriority::Login)) {
      // The stored address is the throttle's key here, in RefusesAccount and in Succeeded. Using
      // the text from the body in just one of them could split the counts of one account.
      throttle_.Failed(player->email, client, now);
      return Coded(codes::kLoginWrongPassword, "Invalid password");
    }
    throttle_.Succeeded(player->email);
    return Coded(codes::kLogin, "Log in Successful", TokenData(store_.IssueTokens(player->id, now)));
  });
}

// Unlike the Answer calls, this has no guard: a DatabaseError from the lookup or the update
// reaches the caller.
bool AccountService::ChangePassword(const std::string& email, const std::string& password, const std::string& newPassword,
                                    const std::string& client) {
  const std::int64_t now = clock_();
  // A refused client is turned away before the lookup and the hash, so it costs neither.
  if (throttle_.RefusesClient(client, now)) return false;
  const auto player = store_.FindPlayerByEmail(email);
  const bool refused = player && throttle_.RefusesAccount(player->email, now);
  // An unknown or refused address is checked against a hash that matches nothing, so that it
  // takes as long as a player's.
  const bool checked = player && !refused;
  // VerifyPassword has to stay on the left of &&. With `checked` first, the hash would be skipped
  // for an unknown or refused address and the answer would come back sooner. `checked` also
  // ensures that a true result implies a player was found, which the dereferences below rely on.
  const bool right = VerifyPassword(checked ? player->passwordHash : UnmatchableHash(), password, HashPriority::Other) && checked;
  if (!right) {
    // Refused attempts are not counted, as at login.
    if (!refused) throttle_.Failed(player ? player->email : "", client, now);
    return false;
  }
  throttle_.Succeeded(player->email);
  // By the store's contract this also ends the player's sessions, so tokens issued earlier stop
  // working and the player has to log in again.
  store_.SetPassword(player->id, newPassword);
  return true;
}

SignUpResult AccountService::SignUp(const std::string& email, const std::string& password, const std::string& firstName,
                                    const std::string& lastName, const std::string& zipCode, const std::string& client) {
  const std::int64_t now = clock_();
  // The empty result carries the default outcome, Refused, and a blank player.
  if (throttle_.RefusesClient(client, now)) return {};
  try {
    // AddPlayer itself decides whether the address is free. A separate lookup beforehand would
    // leave a gap in which two sign-ups could both find it unused.
    return {SignUpOutcome::Created, store_.AddPlayer(email, password, firstName, lastName, zipCode)};
  } catch (const DatabaseError&) {
    // AddPlayer refuses a taken address (after hashing, so it takes as long as a new one).
    throttle_.Failed("", client, now);
    return {SignUpOutcome::AddressTaken, {}};
  }
}

Answer AccountService::RefreshToken(const json& body) {
  const auto access = Text(body, "accessToken");
  const auto refresh = Text(body, "refreshToken");
  if (!access || !refresh) return Coded(codes::kRefreshMissing, "Missing required arguments: accessToken, refreshToken");
  return Guarded(codes::kRefreshDatabase, [&] {
    TokenPair extended;
    // An expired and an unknown refresh token share one code and differ only in the message. The
    // unknown case leaves the switch for the return below it, so the lambda has an answer on every
    // path. `extended` is read only when the outcome is Extended.
    switch (store_.Refresh(*access, *refresh, clock_(), extended)) {
      case RefreshOutcome::Extended: return Coded(codes::kRefresh, "Token refresh successful", TokenData(extended));
      case RefreshOutcome::WrongAccessToken: return Coded(codes::kRefreshWrongAccess, "Invalid access token");
      case RefreshOutcome::Expired: return Coded(codes::kRefreshBadToken, "Invalid refresh token: expired");
      case RefreshOutcome::UnknownRefreshToken: break;
    }
    return Coded(codes::kRefreshBadToken, "Invalid refresh token");
  });
}

Answer AccountService::GetProfile(const json& body) {
  const auto access = Text(body, "accessToken");
  if (!access) return Coded(codes::kProfileMissing, "Missing required arguments: accessToken");
  return Guarded(codes::kProfileDatabase, [&] {
    const auto playerId = store_.PlayerOfAccessToken(*access, clock_());
    if (!playerId) return Coded(codes::kProfileBadToken, "Invalid access token");
    // The token yields only an id, so the record needs a second lookup. That one can come back
    // empty on its own, which is why it has a separate code.
    const auto player = store_.FindPlayer(*playerId);
    if (!player) return Coded(codes::kProfileNotFound, "Profile not found");
    return Coded(codes::kProfile, "Get profile successful",
                 {{"email", player->email},
                  {"firstName", player->firstName},
                  {"lastName", player->lastName},
                  {"zipCode", player->zipCode},
                  {"vnid", player->vnid}});
  });
}

Answer AccountService::RegisterGame(const json& body) {
  const auto access = Text(body, "accessToken");
  const auto game = Text(body, "game");
  if (!access || !game) return Coded(codes::kRegisterMissing, "Missing required arguments: accessToken, game");
  return Guarded(codes::kRegisterDatabase, [&] {
    const auto playerId = store_.PlayerOfAccessToken(*access, clock_());
    if (!playerId) return Coded(codes::kRegisterBadToken, "Invalid access token");
    // Checks the form of the name, not a list of games. It comes after the token check, so a bad
    // token is reported first even when the name is wrong too.
    if (!IsKnownGame(*game)) return Coded(codes::kRegisterUnknownGame, "Game not found");
    // The store's result decides whether the registration is new. Asking IsRegistered first would
    // let two simultaneous requests both pass the test.
    if (!store_.RegisterGame(*playerId, *game, clock_())) return Coded(codes::kRegisterAlready, "Game already registered");
    return Coded(codes::kRegister, "Register game successful");
  });
}

Answer AccountService::Event(const json& body) {
  const auto access = Text(body, "accessToken");
  const auto game = Text(body, "game");
  // `events` is tested with contains because Text accepts only strings. The lookup below needs the
  // key to exist, since operator[] on a const object does not add a missing one.
  if (!access || !game || !body.contains("events")) {
    return Coded(codes::kEventMissing, "Missing required arguments: accessToken, game, events");
  }
  const json& events = body["events"];
  if (!events.is_array()) return Coded(codes::kEventInvalid, "Invalid arguments: events must be an array");
  if (events.empty()) return Coded(codes::kEventNoEvents, "No game event schemas");
  // Check every entry before anything is stored, so a bad batch changes nothing.
  for (const json& entry : events) {
    const auto name = Text(entry, "event");
    // The order matters: a non-object entry already fails at `name`, and "data" is looked up only
    // once it is known to exist.
    if (!name || !entry.contains("data") || !entry["data"].is_object()) {
      return Coded(codes::kEventBadEvents, "Invalid game events: each needs an \"event\" name and a \"data\" object");
    }
    if (const Tier* tier = TierOfEvent(*name)) {
      // A tier event must carry its own flag: "goldBadgeChange" needs "goldBadgeCompleted" as true
      // or false, and 1 or "true" is rejected. Events with other names need only some data object.
      // The second loop reads the flag without testing it again.
      const auto flag = entry["data"].find(std::string(tier->tag) + "Completed");
      if (flag == entry["data"].end() || !flag->is_boolean()) {
        return Coded(codes::kEventBadEvents, "Invalid game events: " + *name + " needs the boolean " + tier->tag + "Completed");
      }
    }
  }
  return Guarded(codes::kEventDatabase, [&] {
    const auto playerId = store_.PlayerOfAccessToken(*access, clock_());
    if (!playerId) return Coded(codes::kEventBadToken, "Invalid access token");
    if (!store_.IsRegistered(*playerId, *game)) return Coded(codes::kEventNotRegistered, "Game not registered");
    // An array, unlike the object other calls return as data. It stays empty when no new badge was
    // earned, and the call still succeeds.
    json awards = json::array();
    for (const json& entry : events) {
      const std::string name = entry["event"];
      store_.RecordEvent(*playerId, *game, name, entry["data"].dump(), clock_());
      const Tier* tier = TierOfEvent(name);
      // A tier event whose flag is false is still recorded above but earns nothing.
      if (!tier || !entry["data"][std::string(tier->tag) + "Completed"].get<bool>()) continue;
      // Award returns false for a tier already held, so each badge is reported once per player and
      // game. Two "bronzeBadgeChange" entries with a true flag in one batch record two events but
      // add at most one badge.
      if (!store_.Award(*playerId, *game, tier->name, clock_())) continue;
      awards.push_back({{"badge",
                         {{"title", tier->title},
                          {"description", tier->description},
                          {"image", publicAddress_ + "/pictures/badges/" + tier->name + ".png"},
                          {"title_sp", tier->titleSpanish},
                          {"description_sp", tier->descriptionSpanish}}}});
    }
    return Coded(codes::kEvent, "Event send successful", std::move(awards));
  });
}

Answer AccountService::SendCertificateEmail(const json& body) {
  const auto email = Text(body, "email");
  const auto firstName = Text(body, "firstName");
  const auto vnid = Text(body, "vnid");
  const auto gameId = Text(body, "gameID");
  if (!email || !firstName || !vnid || !gameId) {
    return Coded(codes::kCertificateMissing, "Missing required arguments: email, firstName, vnid, gameID");
  }
  return Guarded(codes::kCertificateDatabase, [&] {
    // Mail goes only to a player's own address, so the call cannot send to strangers.
    const auto player = store_.FindPlayerByEmail(*email);
    // An unknown address and a vnid that does not belong to it get the same answer.
    if (!player || player->vnid != *vnid) return Coded(codes::kCertificateUnknownPlayer, "Unknown player");
    const std::string scope = *gameId == "all" ? "all your games" : GameName(*gameId);
    // This only places the mail in the store's outbox; nothing is delivered within the call. The
    // recipient and the player id come from the stored record, the first name from the request.
    store_.QueueMail(player->email, "Your Bridge Trades certificate",
                     "Dear " + *firstName + ",\n\nCongratulations! Attached is your certificate for " + scope +
                         " (player id " + player->vnid + ").\n",
                     clock_());
    return Coded(codes::kCertificate, "Certificate email sent");
  });
}

Answer AccountService::GetAd(const json& body) {
  const auto game = Text(body, "game");
  const auto adid = Text(body, "adid");
  // `zip` is checked for presence only, so a number or an empty text will do.
  if (!game || !adid || !body.contains("zip")) return Coded(codes::kAdMissing, "Missing required arguments: game, adid, zip");
  return Guarded(codes::kAdDatabase, [&] {
    const auto ad = store_.FindAd(*adid);
    if (!ad) return Coded(codes::kAdNotFound, "Ad not found");
    // Matches the server's ad picture route, which takes main.png or zoom.png below the ad's id.
    // That route allows only letters, digits, '_' and '-' in the id.
    const std::string pictures = publicAddress_ + "/pictures/ads/" + ad->adid;
    return Coded(codes::kAd, "Ad data",
                 {{"adid", ad->adid},
                  {"Text", ad->text},
                  {"SponsorURL", PublicSponsorLink(ad->sponsorUrl, publicAddress_)},
                  {"URL", pictures + "/main.png"},
                  {"URL2", pictures + "/zoom.png"}});
  });
}

json AccountService::Geocode(const std::string& latlng, const std::string& key, const std::string& expectedKey) {
  // The key is checked before the coordinates are parsed, so a caller with a wrong key learns
  // nothing about the rest of the request. Errors are told by the status text; the server sends
  // them with HTTP status 200.
  if (!SecretsEqual(key, expectedKey)) {
    return {{"error_message", "The provided API key is invalid."}, {"results", json::array()}, {"status", "REQUEST_DENIED"}};
  }
  double latitude = 0, longitude = 0;
  // Catches text after the second number. "40.5,-74.2" fills two values and passes; "40.5,-74.2x"
  // fills three and "40.5" only one, so both are rejected. The limits are inclusive: latitude 90
  // passes, 91 does not.
  char tail = 0;
  // sscanf reads "nan" and "inf" too; neither is a place.
  if (std::sscanf(latlng.c_str(), "%lf,%lf%c", &latitude, &longitude, &tail) != 2 || !std::isfinite(latitude) ||
      !std::isfinite(longitude) || std::abs(latitude) > 90 || std::abs(longitude) > 180) {
    return {{"error_message", "Invalid request. Invalid 'latlng' parameter."}, {"results", json::array()}, {"status", "INVALID_REQUEST"}};
  }
  // The nearest place of the table within about 50 km.
  const Place* best = nullptr;
  // Measured in degrees on a flat grid, not in kilometres. A place 0.3 degrees off in both
  // directions is about 0.42 away and matches; one 0.4 off in both is about 0.57 away and does
  // not. The comparison is strict, so the first of two equally near places wins.
  double bestDistance = 0.5;
  // `best` points into this vector, so it must stay alive and unchanged until the answer is built.
  const std::vector<Place> places = store_.Places();
  for (const Place& place : places) {
    const double distance = std::hypot(place.latitude - latitude, place.longitude - longitude);
    if (distance < bestDistance) bestDistance = distance, best = &place;
  }
  if (!best) return {{"results", json::array()}, {"status", "ZERO_RESULTS"}};
  // The long and short names are the same text, so a state appears in both just as the table holds
  // it.
  auto component = [](const std::string& name, std::initializer_list<const char*> types) {
    return json{{"long_name", name}, {"short_name", name}, {"types", types}};
  };
  // The extra braces around the place make "results" an array of one object; without them it would
  // become the object itself. The location is the table's place, not the point asked for.
  return {{"results",
           {{{"address_components",
              {component(best->street, {"street_address"}), component(best->city, {"locality", "political"}),
               component(best->state, {"administrative_area_level_1", "political"}),
               component("United States", {"country", "political"}), component(best->zip, {"postal_code"})}},
             {"formatted_address", best->street + ", " + best->city + ", " + best->state + " " + best->zip + ", USA"},
             {"geometry", {{"location", {{"lat", best->latitude}, {"lng", best->longitude}}}}},
             {"types", {"street_address"}}}}},
          {"status", "OK"}};
}

}  // namespace bt::server
