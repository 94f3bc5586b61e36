// libFuzzer target: the replay cache, as lines of a cache file taken off by DecacheRequest, and
// each line as AWSRequestModel::FromJson reads it.
#include <string>

#include "engine/core/World.h"
#include "engine/services/DataFiles.h"
#include "engine/services/Services.h"
#include "fuzz/FuzzSupport.h"
#include "src/net/AWSRequestModel.h"
#include "src/net/AWSWrapper.h"

using Quorvell::Net::AWSRequestModel;
using Quorvell::Net::AWSWrapper;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::ScopedTestServices services;
  const std::string text(bt::fuzz::AsText(data, size));

  if (auto request = AWSRequestModel::FromJson(text)) {
    // A record that was read survives being written and read again unchanged, on one line.
    const std::string line = request->ToJson();
    auto again = AWSRequestModel::FromJson(line);
    if (!again || again->apiUrl != request->apiUrl || again->apiPayload != request->apiPayload ||
        again->apiHeader.dict != request->apiHeader.dict || line.find('\n') != std::string::npos) {
      std::abort();
    }
  }

  engine::World world;
  AWSWrapper::isCache = true;
  AWSWrapper::CreateInstance();
  engine::WriteAllText(AWSWrapper::instance->cacheFilePath, text);
  // Every line is taken off exactly once, readable or not.
  for (std::size_t lines = 0; AWSWrapper::instance->DecacheRequest(); ++lines) {
    if (lines > size) std::abort();
  }
  return 0;
}
