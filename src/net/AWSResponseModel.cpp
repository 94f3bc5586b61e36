/*
 * Holds the outcome of a finished request and reads the HTTP status from its "STATUS" header, with
 * -1 for every case that has none.
 */
#include "src/net/AWSResponseModel.h"

#include <regex>

namespace Quorvell::Net {

AWSResponseModel::AWSResponseModel(bool is_timeout, std::string api_hash,
                                   std::optional<std::map<std::string, std::string>> api_header, std::string api_response,
                                   bool /*is_cached*/)
    : isTimeout(is_timeout), apiHash(std::move(api_hash)), apiHeader(std::move(api_header)), apiResponse(std::move(api_response)) {}

int AWSResponseModel::GetStatusCode() const { return GetStatusCode(apiHeader); }

int AWSResponseModel::GetStatusCode(const std::optional<std::map<std::string, std::string>>& header) {
  if (!header) return -1;
  const auto status = header->find("STATUS");
  if (status == header->end()) return -1;
  // Static, so the pattern is compiled once. "HTTP/1.1 404 Not Found" gives 404, because the
  // version has no three digits in a row.
  static const std::regex threeDigits(R"(\d{3})");
  std::smatch match;
  if (!std::regex_search(status->second, match, threeDigits)) return -1;
  return std::stoi(match.str());
}

}  // namespace Quorvell::Net
