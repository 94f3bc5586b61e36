/*
 * Looks up the ZIP code of a position over HTTP and offers it to the player's record. The
 * constructor builds an address template from the deployment settings; GetAddress stores the
 * coordinates as text and starts the Address routine, which fills the template, waits for the
 * reply and has it parsed. The outcome lands in zipCodeFromLocationServices, which the callback
 * installed by Awake reads on demand from the registered instance.
 */
#include "src/location/GetZipCode.h"

#include <charconv>

#include "engine/core/DecimalText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "src/account/CurrentVenner.h"
#include "src/location/GeocodeAnswer.h"
#include "src/net/DeploymentSettings.h"

namespace Quorvell::Net {
namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

ENGINE_COMPONENT(GetZipCode) { type.Field("zipCodeFromLocationServices", &GetZipCode::zipCodeFromLocationServices); }

GetZipCode::GetZipCode() {
  const auto& settings = DeploymentSettings::Current();
  const std::string address = settings ? settings->geocodeAddress : "";
  const std::string key = settings ? settings->geocodeKey : "";
  url = address + "/maps/api/geocode/json?latlng={lat},{long}&key=" + key;
}

void GetZipCode::Awake() {
  if (!instance) {
    instance = this;
    // The player's record prefers the device's ZIP once a lookup has found one.
    Venmark::CurrentVenner::locationZip = [] {
      // Hands over the field as it stands, so "-1" and empty text reach the caller too; a missing
      // instance gives nullopt.
      return instance ? std::optional<std::string>(instance->zipCodeFromLocationServices) : std::nullopt;
    };
  } else if (instance.Get() != this) {
    engine::Destroy(gameObject());
  }
}

void GetZipCode::OnEnable() {
  // Enabling the component again must not wipe a ZIP already found.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  zipCodeFromLocationServices = "-1";
}

void GetZipCode::OnDestroy() {
  // A duplicate destroyed by Awake must leave the registered instance and its callback in place.
  if (instance.Get() != this) return;
  instance = nullptr;
  Venmark::CurrentVenner::locationZip = nullptr;
}

std::string GetZipCode::DecimalText(float value) {
  // The C locale's form: a point, never a comma.
  const std::string general = engine::WriteDecimal(value, std::chars_format::general, 7);
  // The general form switches to an exponent for small values: 0.00005 gives 5e-05, which is
  // written again in fixed form as 0.0000500.
  if (general.find('e') == std::string::npos) return general;
  return engine::WriteDecimal(value, std::chars_format::fixed, 7);
}

void GetZipCode::GetAddress(float _lat, float _lon) {
  lat = DecimalText(_lat);
  longi = DecimalText(_lon);
  StartRoutine(Address());
}

engine::Routine GetZipCode::Address() {
  // A copy of the template, so that later lookups fill it again.
  const std::string address = Replaced(Replaced(url, "{lat}", lat), "{long}", longi);
  const engine::HttpHandle request = engine::HttpClient::Instance().Get(address);
  co_await engine::WaitUntil([&] { return request->isDone(); });
  // The request address holds the service's key; only the answer is logged.
  engine::Log::Info("GetZipCode() data: " + request->text());
  if (!request->error().empty()) engine::Log::Warning("GetZipCode(): " + request->error());
  if (request->text().empty()) co_return;
  const engine::Result<GoogleGeoCodeResponse> answer = ReadGeocodeAnswer(request->text());
  if (!answer) engine::Log::Warning("GetZipCode(): " + answer.error());
  // These early exits keep the previous value, whereas a reply with results but no usable code
  // stores empty text.
  if (!answer || answer->results.empty()) co_return;
  const engine::Result<std::string> zip = PostalCodeOf(*answer);
  if (!zip) engine::Log::Warning("GetZipCode(): " + zip.error());
  engine::Log::Info(zip.ValueOr(""));
  zipCodeFromLocationServices = zip.ValueOr("");
}

}  // namespace Quorvell::Net
