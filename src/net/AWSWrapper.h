#pragma once
// The one channel to the backend: a queue that sends one request at a time, times out in scaled
// frame time, announces every finished request, and can replay failed ones from a cache file.
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/http/HttpRequest.h"
#include "src/net/AWSRequestModel.h"
#include "src/net/ApiCallFinishedEvent.h"

namespace Quorvell::Net {

/// The queue's settings, in one place so that ResetSettings puts all of them back.
struct AWSWrapperSettings {
  std::string rootUrl;
  bool isUseApiKey = true;
  std::string apiKey;
  float timeOut = 30;
  bool isCache = false;
  std::string cacheFileName = "request-cache";
  float minRetryTime = 1;
  float maxRetryTime = 64;
  bool isLog = false;
  int apiCallHashLength = 10;
  std::string apiKeyAlias = "x-api-key";
  std::string contentTypeAlias = "Content-Type";
  std::string contentType = "application/json";
};

/// The request queue component, created on demand on the object "AWSWrapperGhost".
class AWSWrapper : public engine::Component {
 public:
  static inline ApiCallFinishedEvent onApiCallFinished;
  static inline engine::Ref<AWSWrapper> instance;

  static inline AWSWrapperSettings settings;

  /// The backend's base address ("https://" and a host, no trailing slash); a deployment setting.
  static inline std::string& rootUrl = settings.rootUrl;
  static inline bool& isUseApiKey = settings.isUseApiKey;
  /// The API key; a deployment setting.
  static inline std::string& apiKey = settings.apiKey;
  /// Per-request time-out in seconds of scaled frame time.
  static inline float& timeOut = settings.timeOut;
  static inline bool& isCache = settings.isCache;
  static inline std::string& cacheFileName = settings.cacheFileName;
  static inline float& minRetryTime = settings.minRetryTime;
  static inline float& maxRetryTime = settings.maxRetryTime;
  static inline bool& isLog = settings.isLog;
  static inline int& apiCallHashLength = settings.apiCallHashLength;
  static inline std::string& apiKeyAlias = settings.apiKeyAlias;
  static inline std::string& contentTypeAlias = settings.contentTypeAlias;
  static inline std::string& contentType = settings.contentType;
  /// Back to the settings the client ships with (no backend address, no key).
  static void ResetSettings() { settings = {}; }

  std::deque<std::pair<std::string, AWSRequestModel>> apiQueue;
  /// The send routine now running; none when idle.
  std::optional<engine::RoutineHandle> apiRoutine;
  std::string cacheFilePath;
  float currentRetryTime = 1;
  /// The replay routine now running; none when idle.
  std::optional<engine::RoutineHandle> cacheRoutine;

  /// Queues `request` and returns its hash; the answer comes through onApiCallFinished.
  static std::string ApiCall(AWSRequestModel request);
  /// Makes sure the wrapper exists in the current world.
  static void CreateInstance();
  [[nodiscard]] static std::string GenerateApiCallHashString();
  /// Writes `message` to the log when isLog is on.
  static void Log(const std::string& message);

  /// Appends the request to the cache file (only when isCache).
  void CacheRequest(AWSRequestModel request) const;
  /// Takes the oldest readable request off the cache file (only when isCache).
  [[nodiscard]] std::optional<AWSRequestModel> DecacheRequest() const;
  /// Success: the shortest interval; failure: twice the current one, up to the longest.
  void UpdateRetryTime(bool success);
  /// The status of a response's headers (see AWSResponseModel::GetStatusCode).
  [[nodiscard]] static int GetStatusCode(const std::optional<std::map<std::string, std::string>>& header);

  /// Sends one live request, announces its answer, and hands over to the next queued request.
  engine::Routine ApiCallRoutine(std::string hash, AWSRequestModel request);
  /// Replays the cache file, one request per retry interval, until it is empty.
  engine::Routine CacheCallRoutine();

 private:
  /// Steps 1 to 3 of sending: the content type, the API key and a non-empty body.
  static void PrepareRequest(AWSRequestModel& request);
  /// Starts the transfer of a prepared request.
  [[nodiscard]] static engine::HttpHandle Send(const AWSRequestModel& request, const std::string& url);
  /// Waits frame by frame for the transfer, up to timeOut of scaled time; true when it timed out
  /// (the transfer is then cancelled).
  static engine::Routine AwaitTransfer(engine::HttpHandle transfer, bool& timedOut);
  [[nodiscard]] static bool Failed(const engine::HttpRequest& transfer, bool timedOut);
  void StartSending(std::pair<std::string, AWSRequestModel> next);
  void StartReplaying();
};
ENGINE_REFLECTED(AWSWrapper);

}  // namespace Quorvell::Net
