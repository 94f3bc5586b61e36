#include "src/net/WebComms.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/JsonReader.h"
#include "src/account/CurrentVenner.h"
#include "src/account/GameIdentifiers.h"
#include "src/net/APIErrorMessages.h"
#include "src/net/AWSWrapper.h"
#include "src/net/JsonBody.h"

namespace Quorvell::Net {

using Venmark::CurrentVenner;
using Venmark::EventManagerBase;

std::string WebComms::_game = "quorvellgames." + Venmark::GameIdentifiers::gameID;

void WebComms::SetGame(const std::string& gameId) {
  Venmark::GameIdentifiers::gameID = gameId;
  _game = "quorvellgames." + gameId;
}

namespace {

/// Hands the event texts of EventManagerBase to the backend calls.
class WebCommsEventSender final : public Venmark::GameEventSender {
 public:
  void SendBadgeEvent(const std::string& eventData) override { WebComms::SendBadgeEvent(eventData); }
  void SendGameData(const std::string& gameData) override { WebComms::SendGameData(gameData); }
};
WebCommsEventSender eventSender;

void EnsureInit() {
  if (!WebComms::initialized) WebComms::Init();
}

void LogError(int code) { engine::Log::Info(APIErrorMessages::GetErrorMessage(code)); }

}  // namespace

Venmark::GameEventSender& WebComms::EventSender() { return eventSender; }

// Copies _key into the headers, so the key has to be set before the first call. The early return
// keeps a second call from subscribing the dispatcher twice, which would handle each answer two
// times.
void WebComms::Init() {
  if (initialized) return;
  initialized = true;
  _headers["content-type"] = "application/json";
  _headers["x-api-key"] = _key;
  subscription_ = AWSWrapper::onApiCallFinished.Add(&WebComms::OnAPICallFinishedCallback);
  adHashStringMap.clear();
  APIErrorMessages::Init();
}

// Leaves the tokens and the request hashes as they are; only the ad hashes are dropped, by the
// next Init.
void WebComms::UnInit() {
  initialized = false;
  _headers.clear();
  AWSWrapper::onApiCallFinished.Remove(subscription_);
  APIErrorMessages::UnInit();
}

void WebComms::Reset() {
  UnInit();
  state = {};
}

bool WebComms::LoggedIn() { return !accessToken.empty() && !CurrentVenner::vnid.empty(); }

void WebComms::ClearLogin() {
  accessToken.clear();
  refreshToken.clear();
}

void WebComms::BasicLogout() {
  accessToken.clear();
  accessTokenExpireTime.clear();
  CurrentVenner::ClearVenner();
  if (adManager) adManager->LogOut();
}

// Returns the hash under which the answer will come back; the caller must store it, or the
// dispatcher cannot match that answer.
std::string WebComms::Post(const std::string& path, const std::string& body) {
  return AWSWrapper::ApiCall(AWSRequestModel(path, "", &_headers, body, "POST", false));
}

void WebComms::BasicLogin(const std::string& username, const std::string& password) {
  EnsureInit();
  const std::string body = JsonBody().Member("email", username).Member("password", password).Text();
  engine::Log::Info("Login Request: " + engine::MaskSecrets(body));
  // There is one slot, so a further login replaces the hash and an answer carrying an earlier,
  // different one is no longer treated as a login.
  authHash = Post(loginURL, body);
  loggingIn = true;
}

void WebComms::GetProfile() {
  EnsureInit();
  const std::string body = JsonBody().Member("accessToken", accessToken).Text();
  engine::Log::Info("Get Profile Request: " + engine::MaskSecrets(body));
  profileHash = Post("/venners/getprofile", body);
}

void WebComms::RegisterGame() {
  EnsureInit();
  const std::string body = JsonBody().Member("accessToken", accessToken).Member("game", _game).Text();
  engine::Log::Info("Register Request: " + engine::MaskSecrets(body));
  registerHash = Post("/venners/registergame", body);
}

// The event text goes into the body unescaped after a comma, so it must be non-empty, valid JSON
// member text.
void WebComms::SendBadgeEvent(const std::string& eventData) {
  EnsureInit();
  const std::string body = JsonBody().Member("accessToken", accessToken).Member("game", _game).Raw(eventData).Text();
  engine::Log::Info("Event Request: " + engine::MaskSecrets(body));
  eventHash = Post("/venners/event", body);
}

void WebComms::SendGameData(const std::string& gameData) {
  EnsureInit();
  const std::string body = JsonBody().Member("accessToken", accessToken).Member("game", _game).Raw(gameData).Text();
  engine::Log::Info("Event Request: " + engine::MaskSecrets(body));
  // Uses the same path as SendBadgeEvent but a slot of its own, which keeps these answers away
  // from the badge handling.
  gameDataHash = Post("/venners/event", body);
}

void WebComms::RequestRefreshToken() {
  EnsureInit();
  const std::string body = JsonBody().Member("accessToken", accessToken).Member("refreshToken", refreshToken).Text();
  engine::Log::Info("Refresh Request");
  refreshHash = Post("/venners/refreshtoken", body);
  loggingIn = true;
}

// Shares certificateHash with SendCertificateEmailAll, so the later of the two calls is the one
// whose answer reaches the overlay.
void WebComms::SendCertificateEmail(const std::string& email, const std::string& firstName, const std::string& vnid) {
  const std::string body =
      JsonBody().Member("email", email).Member("firstName", firstName).Member("vnid", vnid).Member("gameID", "all").Text();
  engine::Log::Info("Email Certificate Request");
  certificateHash = Post("/venners/sendcertificateemail", body);
}

void WebComms::SendCertificateEmailAll(const std::string& email, const std::string& firstName, const std::string& vnid) {
  const std::string body =
      JsonBody().Member("email", email).Member("firstName", firstName).Member("vnid", vnid).Member("gameID", _game).Text();
  engine::Log::Info("Email Certificate Request");
  certificateHash = Post("/venners/sendcertificateemail", body);
}

void WebComms::SendGetAdRequest(const std::string& AdID) {
  EnsureInit();
  // A signed-in player's own ZIP comes first, then the one from the optional locationZip hook;
  // with the hook unset or without a result, "-1" is sent.
  const std::string zip = LoggedIn() ? CurrentVenner::GetZipCode()
                                     : (CurrentVenner::locationZip ? CurrentVenner::locationZip() : std::nullopt).value_or("-1");
  const std::string body = JsonBody().Member("game", _game).Member("adid", AdID).Member("zip", zip).Text();
  engine::Log::Info("Ad Request: " + engine::MaskSecrets(body));
  // Ad hashes are kept in a list, unlike the other calls, so that several ad requests can be open
  // at once.
  adHashStringMap.push_back(AWSWrapper::ApiCall(AWSRequestModel("/venners/getad", "", &_headers, body, "POST", false)));
}

void WebComms::StoreTokens(const nlohmann::json& data) {
  accessToken = engine::MemberText(data, "accessToken");
  accessTokenExpireTime = engine::MemberText(data, "expireDate");
  refreshToken = engine::MemberText(data, "refreshToken");
  refreshTokenExpireTime = engine::MemberText(data, "refreshTokenExpireDate");
}

void WebComms::OnAPICallFinishedCallback(const AWSResponseModel& response) {
  const int status = response.GetStatusCode();
  const engine::Result<nlohmann::json> read = engine::ReadJson(response.apiResponse);
  const nlohmann::json answer = read.ok() && read->is_object() ? *read : nlohmann::json::object();
  const int code = answer.contains("code") && answer["code"].is_number_integer() ? answer["code"].get<int>() : 0;
  const nlohmann::json data = answer.contains("data") ? answer["data"] : nlohmann::json();
  engine::Log::Info("OnAPICallFinishedCallback for: " + response.apiHash + "  SC: " + std::to_string(status) +
                    " result: " + engine::MaskSecrets(response.apiResponse));
  if (!read.ok() && !response.apiResponse.empty())
    engine::Log::Warning("OnAPICallFinishedCallback for: " + response.apiHash + ": the answer is not JSON: " + read.error());
  const bool failed = status != 200;
  const std::string hash = response.apiHash;

  if (hash == authHash) {
    if (failed) {
      engine::Log::Info("Error for Login: " + std::to_string(status));
    } else {
      StoreTokens(data);
      loginCode = code;
      engine::Log::Info("Login Code: " + std::to_string(loginCode));
    }
    if (overlay) overlay->HandleLoginRequestResponse(response.isTimeout, status, loginCode);
  } else if (hash == profileHash) {
    if (failed) {
      engine::Log::Info("Error for GetProfile: " + std::to_string(status));
    } else {
      getProfileCode = code;
      if (code == 10600) {
        CurrentVenner::ParseUserData(response.apiResponse);
        RegisterGame();
        if (adManager) adManager->LogIn();
      } else {
        LogError(code);
        EventManagerBase::BadgeEventFailed();
      }
    }
    if (overlay) overlay->HandleGetProfileResponse(response.isTimeout, status, getProfileCode);
  } else if (hash == registerHash) {
    if (failed) {
      engine::Log::Info("Error for Register Game: " + std::to_string(status));
    } else {
      registerGameCode = code;
      LogError(code);
      if (code == 10700 || code == 10705) {
        EventManagerBase::SendBadgeEvent();
        EventManagerBase::ReadyToShowBadges();
      } else {
        LogError(code);
        EventManagerBase::BadgeEventFailed();
      }
    }
  } else if (hash == eventHash) {
    if (failed) {
      EventManagerBase::BadgeEventFailed();
      engine::Log::Info("SendEvent error: " + std::to_string(status));
    } else {
      eventCode = code;
      if (code == 10800) {
        EventManagerBase::ParseEventReturnData(response.apiResponse);
      } else {
        EventManagerBase::BadgeEventFailed();
        LogError(code);
      }
    }
  } else if (hash == gameDataHash) {
    // Game-data answers change nothing, whatever they hold.
  } else if (hash == refreshHash) {
    if (failed) {
      engine::Log::Info("RequestRefreshToken error: " + std::to_string(status));
      if (overlay) overlay->HandleRequestRefreshTokenResponse(response.isTimeout, status, code);
    } else {
      eventCode = code;
      if (code == 10900) {
        // Only the code is read: the backend extends the pair in use, which stays as it was.
        GetProfile();
      } else {
        LogError(code);
        if (overlay) overlay->HandleRequestRefreshTokenResponse(response.isTimeout, 200, code);
      }
    }
  } else if (hash == certificateHash) {
    if (failed) {
      engine::Log::Info(std::to_string(status));
      if (overlay) overlay->EmailFailed();
    } else {
      eventCode = code;
      if (code == 12200) {
        engine::Log::Info(engine::MaskSecrets(response.apiResponse));
        if (overlay) overlay->EmailSentSuccessfully();
      } else {
        LogError(code);
        if (overlay) overlay->EmailFailed();
      }
    }
  } else if (std::find(adHashStringMap.begin(), adHashStringMap.end(), hash) != adHashStringMap.end()) {
    if (failed) {
      engine::Log::Info(std::to_string(status));
    } else {
      eventCode = code;
      if (code == 12300) {
        if (adManager) adManager->ProcessReturnData(data);
      } else {
        LogError(code);
      }
    }
    // By value: the ad manager may have queued more ad requests meanwhile.
    std::erase(adHashStringMap, hash);
  }
}

}  // namespace Quorvell::Net
