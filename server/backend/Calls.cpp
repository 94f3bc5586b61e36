/*
 * Routes a request path to its handler through one constant table and turns a raw body into an
 * Answer. CallOf finds the entry, then AnswerCall parses the body and runs the entry's function on
 * the AccountService.
 */
#include "server/backend/Calls.h"

namespace bt::server {
namespace {

/// A call whose answer does not depend on who asks.
template <Answer (AccountService::*Run)(const nlohmann::json&)>
Answer ForAnyone(AccountService& service, const nlohmann::json& body, const std::string&) {
  return (service.*Run)(body);
}

// Login alone takes the client address, so it has its own adapter to the shared function
// signature.
Answer LoginOfClient(AccountService& service, const nlohmann::json& body, const std::string& client) {
  return service.Login(body, client);
}

constexpr Call kCalls[] = {
    {"/venners/login", 10500, &LoginOfClient},
    {"/venners/refreshtoken", 10900, &ForAnyone<&AccountService::RefreshToken>},
    {"/venners/getprofile", 10600, &ForAnyone<&AccountService::GetProfile>},
    {"/venners/registergame", 10700, &ForAnyone<&AccountService::RegisterGame>},
    {"/venners/event", 10800, &ForAnyone<&AccountService::Event>},
    {"/venners/sendcertificateemail", 12200, &ForAnyone<&AccountService::SendCertificateEmail>},
    {"/venners/getad", 12300, &ForAnyone<&AccountService::GetAd>},
};

}  // namespace

std::span<const Call> Calls() { return kCalls; }

// The match is exact, so "/venners/login/" gives null. The pointer refers to the static table and
// stays valid.
const Call* CallOf(std::string_view path) {
  for (const Call& call : kCalls) {
    if (path == call.path) return &call;
  }
  return nullptr;
}

Answer AnswerCall(AccountService& service, const Call& call, std::string_view body, const std::string& client) {
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  // Parsing with exceptions off yields a discarded value, so broken JSON sent to login answers
  // 10500 + 1 = 10501.
  if (parsed.is_discarded()) return {call.block + 1, "Missing required arguments: the body is not valid JSON"};
  return call.run(service, parsed, client);
}

}  // namespace bt::server
