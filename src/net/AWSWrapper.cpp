/*
 * Sends live backend requests one at a time: ApiCall queues a request, and ApiCallRoutine sends
 * it, raises onApiCallFinished and starts the next one. The apiRoutine and cacheRoutine slots tell
 * whether a sender or a replayer is running, so each is claimed before its routine starts and
 * cleared when there is nothing left to do. Failed requests marked isCached go to a file, from
 * which CacheCallRoutine takes one at a time, alongside the live queue. Both routines share
 * currentRetryTime, so a live result also changes the pace of the replay.
 */
#include "src/net/AWSWrapper.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "engine/services/Services.h"

namespace Quorvell::Net {

ENGINE_COMPONENT(AWSWrapper) {}

// The request always passes through the queue, so calls go out in order. A transfer refused at
// once can raise onApiCallFinished before this returns, so a subscriber may see the hash before
// the caller does.
std::string AWSWrapper::ApiCall(AWSRequestModel request) {
  CreateInstance();
  std::string hash = GenerateApiCallHashString();
  AWSWrapper& wrapper = *instance;
  wrapper.apiQueue.emplace_back(hash, std::move(request));
  if (!wrapper.apiRoutine) {
    auto next = std::move(wrapper.apiQueue.front());
    wrapper.apiQueue.pop_front();
    wrapper.StartSending(std::move(next));
  }
  return hash;
}

void AWSWrapper::CreateInstance() {
  if (instance) return;
  engine::GameObject& ghost = engine::World::Current().CreateObject("AWSWrapperGhost");
  AWSWrapper& wrapper = ghost.AddComponent<AWSWrapper>();
  instance = &wrapper;
  // The cache path is worked out only here, so isCache and cacheFileName must be set before the
  // first ApiCall creates the wrapper.
  if (isCache) {
    wrapper.cacheFilePath = (engine::DataFolder() / (cacheFileName + ".json")).string();
    if (!std::filesystem::exists(wrapper.cacheFilePath)) engine::WriteAllText(wrapper.cacheFilePath, "");
  }
  wrapper.currentRetryTime = minRetryTime;
}

std::string AWSWrapper::GenerateApiCallHashString() {
  static constexpr std::string_view kCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Its own generator: drawing from the run's seeded one would make the minigames of a seeded
  // run depend on how many requests the ads and the overlay happened to send.
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(kCharacters.size()) - 1);
  std::string hash;
  for (int i = 0; i < apiCallHashLength; ++i) hash += kCharacters[static_cast<size_t>(pick(generator))];
  return hash;
}

void AWSWrapper::Log(const std::string& message) {
  if (isLog) engine::Log::Info(message);
}

void AWSWrapper::StartSending(std::pair<std::string, AWSRequestModel> next) {
  // Claim the slot before the routine runs: a transfer refused at once lets the routine finish
  // (and hand over to the next request) inside StartRoutine.
  apiRoutine = engine::RoutineHandle{};
  const engine::RoutineHandle handle = StartRoutine(ApiCallRoutine(std::move(next.first), std::move(next.second)));
  // An empty slot means the routine already ended, and a set handle belongs to the next request it
  // started; in both cases this handle is stale and must not overwrite the slot.
  if (apiRoutine && !apiRoutine->IsSet()) apiRoutine = handle;
}

void AWSWrapper::StartReplaying() {
  cacheRoutine = engine::RoutineHandle{};
  const engine::RoutineHandle handle = StartRoutine(CacheCallRoutine());
  if (cacheRoutine && !cacheRoutine->IsSet()) cacheRoutine = handle;
}

// The content type replaces a caller's own, but an API key header already present wins, so a
// replayed request keeps the key it was cached with.
void AWSWrapper::PrepareRequest(AWSRequestModel& request) {
  request.apiHeader.dict[contentTypeAlias] = contentType;
  if (isUseApiKey && !request.apiHeader.dict.contains(apiKeyAlias)) request.apiHeader.dict[apiKeyAlias] = apiKey;
  if (request.apiPayload.empty()) request.apiPayload = "{}";
}

engine::HttpHandle AWSWrapper::Send(const AWSRequestModel& request, const std::string& url) {
  engine::HttpClient& http = engine::HttpClient::Instance();
  // A GET carries no header at all: neither the caller's, nor the content type, nor the key.
  if (request.apiMethod == "GET") return http.Get(url);
  return http.Post(url, request.apiPayload, request.apiHeader.dict);
}

// timedOut refers to a local of the awaiting routine, which outlives this wait. At a time scale of
// zero deltaTime adds nothing, so a paused game does not run into the time-out.
engine::Routine AWSWrapper::AwaitTransfer(engine::HttpHandle transfer, bool& timedOut) {
  float elapsed = 0;
  timedOut = false;
  while (!transfer->isDone()) {
    elapsed += engine::Time().deltaTime;
    if (elapsed > timeOut) {
      timedOut = true;
      transfer->Cancel();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// The HTTP status plays no part here: an answer that arrives without an error text counts as
// through whatever its code, so it is neither cached nor slows the retries.
bool AWSWrapper::Failed(const engine::HttpRequest& transfer, bool timedOut) {
  // A transport error fails the call even after a status line arrived: a refused (too large) or
  // cut-off body is no answer.
  return timedOut || !transfer.error().empty();
}

engine::Routine AWSWrapper::ApiCallRoutine(std::string hash, AWSRequestModel request) {
  PrepareRequest(request);
  request.shadowHash = hash;
  const std::string url = request.basicGETOverrideURL.empty() ? rootUrl + request.apiUrl + request.apiParameters
                                                              : request.basicGETOverrideURL;
  Log("AWSWrapper: API call started with hash " + hash + " to " + engine::MaskAddress(url));
  if (request.apiMethod == "GET") engine::Log::Info("Basic Get at: " + engine::MaskAddress(url));
  const engine::HttpHandle transfer = Send(request, url);

  bool timedOut = false;
  co_await AwaitTransfer(transfer, timedOut);
  if (timedOut) Log("AWSWrapper: API call with hash " + hash + " timed out");
  const bool failed = Failed(*transfer, timedOut);
  if (failed && !timedOut) Log("AWSWrapper: API call with hash " + hash + " is not through: " + transfer->error());
  UpdateRetryTime(!failed);

  // Only a failure before any status counts as a time-out; a refused body came after one.
  const bool beforeStatus = timedOut || GetStatusCode(transfer->responseHeaders()) <= 0;
  const AWSResponseModel response = failed ? AWSResponseModel(beforeStatus, hash, std::nullopt, "", false)
                                           : AWSResponseModel(false, hash, transfer->responseHeaders(), transfer->text(), false);
  onApiCallFinished.Raise(response);
  if (!failed) Log("AWSWrapper: API call made with hash " + hash + " successful");

  // A subscriber may have called ApiCall during Raise; apiRoutine was still taken, so that request
  // waits in the queue and is picked up here. A wrapper that is no longer the instance starts
  // nothing more from its queue.
  if (instance.Get() == this) {
    if (!apiQueue.empty()) {
      auto next = std::move(apiQueue.front());
      apiQueue.pop_front();
      StartSending(std::move(next));
    } else {
      apiRoutine.reset();
    }
  }
  // Written before the replay starts, so that a replay begun just below can already find this
  // request.
  if (failed && request.isCached) CacheRequest(request);
  if (!cacheRoutine) {
    UpdateRetryTime(true);
    StartReplaying();
  }
}

engine::Routine AWSWrapper::CacheCallRoutine() {
  while (true) {
    std::optional<AWSRequestModel> cached = DecacheRequest();
    if (!cached) {
      cacheRoutine.reset();
      co_return;
    }
    AWSRequestModel request = std::move(*cached);
    co_await engine::WaitForSeconds(currentRetryTime);
    PrepareRequest(request);
    const engine::HttpHandle transfer = Send(request, rootUrl + request.apiUrl + request.apiParameters);

    bool timedOut = false;
    co_await AwaitTransfer(transfer, timedOut);
    if (timedOut) Log("AWSWrapper: cached API call with hash " + request.shadowHash + " timed out");
    const bool failed = Failed(*transfer, timedOut);
    if (failed && !timedOut)
      Log("AWSWrapper: cached API call with hash " + request.shadowHash + " is not through: " + transfer->error());
    UpdateRetryTime(!failed);
    if (failed) {
      // Goes to the end of the file, so the other waiting requests get their turn first.
      CacheRequest(request);
    } else {
      Log("AWSWrapper: cached API call with hash " + request.shadowHash + " made successful");
    }
  }
}

void AWSWrapper::UpdateRetryTime(bool success) {
  // With the default settings, failures in a row give 2, 4, 8, 16, 32 and 64 seconds and then stay
  // at 64; one success, live or replayed, returns to 1.
  currentRetryTime = success ? minRetryTime : std::min(maxRetryTime, currentRetryTime * 2);
}

int AWSWrapper::GetStatusCode(const std::optional<std::map<std::string, std::string>>& header) {
  return AWSResponseModel::GetStatusCode(header);
}

void AWSWrapper::CacheRequest(AWSRequestModel request) const {
  if (!isCache) return;
  engine::AppendAllText(cacheFilePath, request.ToJson() + "\n");
}

std::optional<AWSRequestModel> AWSWrapper::DecacheRequest() const {
  if (!isCache) return std::nullopt;
  const std::string text = engine::ReadAllText(cacheFilePath).value_or("");
  std::vector<std::string> pieces;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::optional<AWSRequestModel> found;
  std::string rest;
  for (const std::string& piece : pieces) {
    if (piece.empty()) continue;
    // Lines after the first readable one are kept unread, so an unreadable one among them is
    // dropped only when its turn comes.
    if (found) {
      rest += piece + "\n";
      continue;
    }
    engine::Result<AWSRequestModel> read = AWSRequestModel::FromJson(piece);
    // An unreadable line is dropped, never replayed; its text may hold secrets, so only the reason is logged.
    if (read) found = std::move(read).value();
    else engine::Log::Warning("AWSWrapper: dropped an unreadable line of " + cacheFilePath + ": " + read.error());
  }
  // The file loses the taken request before it is sent, so CacheCallRoutine has to append it again
  // on failure.
  engine::WriteAllText(cacheFilePath, rest);
  return found;
}

}  // namespace Quorvell::Net
