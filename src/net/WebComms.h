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
/// What the client keeps between calls, in one place so that Reset puts all of it back.
struct WebCommsState {
  bool initialized = false;
  std::string _key;
  std::map<std::string, std::string> _headers;
  std::string accessToken;
  std::string refreshToken;
  std::string accessTokenExpireTime;
  std::string refreshTokenExpireTime;
  std::string authHash;
  std::string profileHash;
  std::string registerHash;
  std::string eventHash;
  std::string gameDataHash;
  std::string refreshHash;
  std::string certificateHash;
  std::vector<std::string> adHashStringMap;
  int loginCode = 0;
  int getProfileCode = 0;
  int registerGameCode = 0;
  int eventCode = 0;
  bool loggingIn = false;
  SignInListener* overlay = nullptr;
  AdDataListener* adManager = nullptr;
  int subscription = 0;
};

class WebComms {
 public:
  static inline WebCommsState state;

  static inline bool& initialized = state.initialized;
  /// The API key; a deployment setting (the same value as AWSWrapper::apiKey).
  static inline std::string& _key = state._key;
  static inline std::map<std::string, std::string>& _headers = state._headers;
  static std::string _game;
  /// The game's id, a deployment setting: into GameIdentifiers and, prefixed, `_game`.
  static void SetGame(const std::string& gameId);
  static inline std::string loginURL = "/venners/login";
  static inline std::string& accessToken = state.accessToken;
  static inline std::string& refreshToken = state.refreshToken;
  static inline std::string& accessTokenExpireTime = state.accessTokenExpireTime;
  static inline std::string& refreshTokenExpireTime = state.refreshTokenExpireTime;
  static inline std::string& authHash = state.authHash;
  static inline std::string& profileHash = state.profileHash;
  static inline std::string& registerHash = state.registerHash;
  static inline std::string& eventHash = state.eventHash;
  static inline std::string& gameDataHash = state.gameDataHash;
  static inline std::string& refreshHash = state.refreshHash;
  static inline std::string& certificateHash = state.certificateHash;
  static inline std::vector<std::string>& adHashStringMap = state.adHashStringMap;
  static inline int& loginCode = state.loginCode;
  static inline int& getProfileCode = state.getProfileCode;
  static inline int& registerGameCode = state.registerGameCode;
  static inline int& eventCode = state.eventCode;
  static inline bool& loggingIn = state.loggingIn;

  /// The overlay and the ad manager, while they exist.
  static inline SignInListener*& overlay = state.overlay;
  static inline AdDataListener*& adManager = state.adManager;

  /// The channel EventManagerBase sends its event texts through. The event calls do Init
  /// themselves, so an event sent before Init or after UnInit still reaches the backend.
  [[nodiscard]] static Venmark::GameEventSender& EventSender();

  /// Once: the default headers, the dispatcher's subscription, the error table, the event channel.
  static void Init();
  static void UnInit();
  /// Back to the state a fresh start finds: unsubscribed, signed out, no call in flight.
  static void Reset();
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
  static inline int& subscription_ = state.subscription;
};

}  // namespace Quorvell::Net
