#include "src/net/AWSResponseModel.h"

#include <string_view>

namespace Quorvell::Net {
namespace {

[[nodiscard]] bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The first run of three digits in `line` as a number, -1 when there is none. Scanned by hand: a
/// regular expression's match results allocate on every answer.
[[nodiscard]] int FirstThreeDigits(std::string_view line) {
  for (std::size_t i = 0; i + 3 <= line.size(); ++i)
    if (IsDigit(line[i]) && IsDigit(line[i + 1]) && IsDigit(line[i + 2]))
      return (line[i] - '0') * 100 + (line[i + 1] - '0') * 10 + (line[i + 2] - '0');
  return -1;
}

}  // namespace

AWSResponseModel::AWSResponseModel(bool is_timeout, std::string api_hash,
                                   std::optional<std::map<std::string, std::string>> api_header, std::string api_response,
                                   bool /*is_cached*/)
    : isTimeout(is_timeout), apiHash(std::move(api_hash)), apiHeader(std::move(api_header)), apiResponse(std::move(api_response)) {}

int AWSResponseModel::GetStatusCode() const { return GetStatusCode(apiHeader); }

int AWSResponseModel::GetStatusCode(const std::optional<std::map<std::string, std::string>>& header) {
  if (!header) return -1;
  const auto status = header->find("STATUS");
  if (status == header->end()) return -1;
  return FirstThreeDigits(status->second);
}

}  // namespace Quorvell::Net
