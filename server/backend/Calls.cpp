/*
 * Maps each request path to its code block and service method through one static table, and turns
 * a raw body into that method's answer.
 */
#include "server/backend/Calls.h"

namespace bt::server {
namespace {

constexpr Call kCalls[] = {
    {"/venners/login", 10500, &AccountService::Login},
    {"/venners/refreshtoken", 10900, &AccountService::RefreshToken},
    {"/venners/getprofile", 10600, &AccountService::GetProfile},
    {"/venners/registergame", 10700, &AccountService::RegisterGame},
    {"/venners/event", 10800, &AccountService::Event},
    {"/venners/sendcertificateemail", 12200, &AccountService::SendCertificateEmail},
    {"/venners/getad", 12300, &AccountService::GetAd},
};

}  // namespace

// BackendServer's handlers keep references to these entries, so the table must outlive them.
std::span<const Call> Calls() { return kCalls; }

const Call* CallOf(std::string_view path) {
  for (const Call& call : kCalls) {
    if (path == call.path) return &call;
  }
  return nullptr;
}

Answer AnswerCall(AccountService& service, const Call& call, std::string_view body) {
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  // For login, a malformed body gives 10500 + 1 = 10501.
  if (parsed.is_discarded()) return {call.block + 1, "Missing required arguments: the body is not valid JSON"};
  return (service.*call.run)(parsed);
}

}  // namespace bt::server
