// libFuzzer target for the parsers that read outside text: cache lines, answers, status lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/http/JsonReader.h"
#include "src/net/AWSRequestModel.h"
#include "src/net/AWSResponseModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)engine::ReadJson(text);
  (void)Quorvell::Net::AWSResponseModel::GetStatusCode(std::map<std::string, std::string>{{"STATUS", text}});

  std::string error;
  auto request = Quorvell::Net::AWSRequestModel::FromJson(text, error);
  if (!request) return 0;
  // A record that was read must survive being written and read again unchanged.
  const std::string line = request->ToJson();
  auto again = Quorvell::Net::AWSRequestModel::FromJson(line, error);
  if (!again || again->apiUrl != request->apiUrl || again->apiPayload != request->apiPayload ||
      again->apiHeader.dict != request->apiHeader.dict || line.find('\n') != std::string::npos) {
    std::abort();
  }
  return 0;
}
