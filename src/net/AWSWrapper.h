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

/// The request queue component, created on demand on the object "AWSWrapperGhost".
class AWSWrapper : public engine::Component {
 public:
  static inline ApiCallFinishedEvent onApiCallFinished;
  static inline engine::Ref<AWSWrapper> instance;

  /// The backend's base address ("https://" and a host, no trailing slash); a deployment setting.
  static inline std::string rootUrl;
  static inline bool isUseApiKey = true;
  /// The API key; a deployment setting.
  static inline std::string apiKey;
  /// Per-request time-out in seconds of scaled frame time.
  static inline float timeOut = 30;
  static inline bool isCache = false;
  static inline std::string cacheFileName = "request-cache";
  static inline float minRetryTime = 1;
  static inline float maxRetryTime = 64;
  static inline bool isLog = false;
  static inline int apiCallHashLength = 10;
  static inline std::string apiKeyAlias = "x-api-key";
  static inline std::string contentTypeAlias = "Content-Type";
  static inline std::string contentType = "application/json";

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

}  // namespace Quorvell::Net
