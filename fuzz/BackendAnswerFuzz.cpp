// libFuzzer target: backend answers as the dispatcher reads them (WebComms::OnAPICallFinishedCallback),
// including the profile that fills CurrentVenner and the event answer with its badges.
// Byte 0 picks the call the answer belongs to, byte 1 its status line; the rest is the body.
#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "fuzz/FuzzSupport.h"
#include "src/account/BadgeController.h"
#include "src/account/CurrentVenner.h"
#include "src/account/EventManagerBase.h"
#include "src/net/AWSWrapper.h"
#include "src/net/WebComms.h"

using Quorvell::Net::AWSResponseModel;
using Quorvell::Net::AWSWrapper;
using Quorvell::Net::WebComms;

namespace {

constexpr const char* kHash = "fuzzAnswer";

std::array<std::string*, 7> Hashes() {
  return {&WebComms::authHash,    &WebComms::profileHash, &WebComms::registerHash,   &WebComms::eventHash,
          &WebComms::gameDataHash, &WebComms::refreshHash, &WebComms::certificateHash};
}

void Forget() {
  WebComms::UnInit();
  WebComms::ClearLogin();
  for (std::string* hash : Hashes()) hash->clear();
  WebComms::adHashStringMap.clear();
  Quorvell::Venmark::CurrentVenner::ClearVenner();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::ScopedTestServices services;
  if (size < 2) return 0;
  // Follow-up requests queue towards a closed loopback port and are dropped with the world.
  AWSWrapper::rootUrl = "https://127.0.0.1:9";
  AWSWrapper::isCache = false;
  engine::World world;
  WebComms::Init();
  const std::size_t call = data[0] % (Hashes().size() + 1);
  if (call < Hashes().size()) {
    *Hashes()[call] = kHash;
  } else {
    WebComms::adHashStringMap.push_back(kHash);
  }
  static const std::array<const char*, 4> kStatusLines{"HTTP/1.1 200 OK", "HTTP/1.1 401 Unauthorized", "HTTP/2 500", "garbage"};
  const bool answered = data[1] % 5 != 4;
  std::optional<std::map<std::string, std::string>> header;
  if (answered) header = std::map<std::string, std::string>{{"STATUS", kStatusLines[data[1] % 5 % kStatusLines.size()]}};
  const AWSResponseModel response(!answered, kHash, header, std::string(bt::fuzz::AsText(data + 2, size - 2)), false);
  WebComms::OnAPICallFinishedCallback(response);
  Forget();
  return 0;
}
