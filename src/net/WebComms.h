#pragma once
// The backend's calls: each builds its body, queues it, and remembers its hash; one dispatcher
// matches every answer to its call and drives the next step of the sign-in chain.
#include <map>
#include <string>
#include <vector>

#include "src/account/EventManagerBase.h"
#include "src/net/AWSResponseModel.h"
#include "src/net/WebCommsListeners.h"

namespace Quorvell::Net {

/// The backend client and the sign-in state.
class WebComms {
 public:
  static inline bool initialized = false;
  /// The API key; a deployment setting (the same value as AWSWrapper::apiKey).
  static inline std::string _key;
  static inline std::map<std::string, std::string> _headers;
  static std::string _game;
  static inline std::string loginURL = "/venners/login";
  static inline std::string accessToken;
  static inline std::string refreshToken;
  static inline std::string accessTokenExpireTime;
  static inline std::string refreshTokenExpireTime;
  static inline std::string authHash;
  static inline std::string profileHash;
  static inline std::string registerHash;
  static inline std::string eventHash;
  static inline std::string gameDataHash;
  static inline std::string refreshHash;
  static inline std::string certificateHash;
  static inline std::vector<std::string> adHashStringMap;
  static inline int loginCode = 0;
  static inline int getProfileCode = 0;
  static inline int registerGameCode = 0;
  static inline int eventCode = 0;
  static inline bool loggingIn = false;

  /// The overlay and the ad manager, while they exist.
  static inline SignInListener* overlay = nullptr;
  static inline AdDataListener* adManager = nullptr;

  /// Once: the default headers, the dispatcher's subscription, the error table, the event channel.
  static void Init();
  static void UnInit();
  /// An access token and a player id are both known.
  [[nodiscard]] static bool LoggedIn();
  /// Forgets both tokens.
  static void ClearLogin();
  /// Forgets the access token and the player and tells the ad manager; the refresh token stays.
  static void BasicLogout();

  /// "/venners/login" with the e-mail address and password.
  static void BasicLogin(const std::string& username, const std::string& password);
  /// "/venners/getprofile" with the access token.
  static void GetProfile();
  /// "/venners/registergame" for this game.
  static void RegisterGame();
  /// "/venners/event" with the badge event's member text.
  static void SendBadgeEvent(const std::string& eventData);
  /// "/venners/event" with a data event's member text; its answer is ignored.
  static void SendGameData(const std::string& gameData);
  /// "/venners/refreshtoken" with both tokens.
  static void RequestRefreshToken();
  /// "/venners/sendcertificateemail" for all games ("gameID": "all").
  static void SendCertificateEmail(const std::string& email, const std::string& firstName, const std::string& vnid);
  /// "/venners/sendcertificateemail" for this game.
  static void SendCertificateEmailAll(const std::string& email, const std::string& firstName, const std::string& vnid);
  /// "/venners/getad" for one ad id with the ZIP to use.
  static void SendGetAdRequest(const std::string& AdID);

  /// The dispatcher subscribed to AWSWrapper::onApiCallFinished.
  static void OnAPICallFinishedCallback(const AWSResponseModel& response);

 private:
  static std::string Post(const std::string& path, const std::string& body);
  static void StoreTokens(const nlohmann::json& data);
  static inline int subscription_ = 0;
};

}  // namespace Quorvell::Net
