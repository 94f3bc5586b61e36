// The request and answer records, the header map, the status rule, hashes and error messages.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "src/net/APIErrorMessages.h"
#include "src/net/AWSRequestModel.h"
#include "src/net/AWSResponseModel.h"
#include "src/net/AWSWrapper.h"
#include "src/net/GenerateUUID.h"

namespace Quorvell::Net {
namespace {

// Checks the records and helpers of the account layer without sending anything. A request copies
// its headers, is written by ToJson as one line with the header map packed into a nested JSON
// string, and is rebuilt by FromJson or refused with a reason. The other tests cover reading a
// status from a header map, the growing retry time, call hashes, the table of error messages and
// the stored UUID. The wrapper, the table and the UUID are static state, so their tests set it up
// through CreateInstance or Init first.
TEST(AWSRequestModel, CopiesTheCallersHeaders) {
  std::map<std::string, std::string> headers{{"x-api-key", "k"}};
  AWSRequestModel request("/venners/login", "", &headers);
  // The constructor takes a pointer, so this change would show up in the request if it kept the
  // pointer instead of a copy.
  headers["x-api-key"] = "changed";
  EXPECT_EQ(request.apiHeader.dict.at("x-api-key"), "k");
  // An empty payload isn't left empty: the request defaults to an empty JSON object, so the body
  // can be parsed.
  EXPECT_EQ(request.apiPayload, "{}");
  EXPECT_EQ(request.apiMethod, "POST");
  EXPECT_TRUE(AWSRequestModel("/x").apiHeader.dict.empty());
}

TEST(AWSRequestModel, TravelsThroughJsonWithItsHeadersInTheShadow) {
  std::map<std::string, std::string> headers{{"content-type", "application/json"}, {"x-api-key", "k\"ey"}};
  // The quotes and backslashes are chosen to test escaping. The header value is escaped twice,
  // since the header map becomes JSON text that is itself stored as a string in the outer record.
  AWSRequestModel request("/venners/event", "?a=1", &headers, R"({"a": "\"q\"\\"})", "POST", true);
  request.shadowHash = "abcDEF0123";
  const std::string line = request.ToJson();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // The ordered JSON type keeps members as they were written; the plain one would sort them by
  // name and hide a changed order.
  const auto written = nlohmann::ordered_json::parse(line);
  std::vector<std::string> members;
  for (const auto& [name, value] : written.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"apiUrl", "apiParameters", "apiPayload", "apiMethod", "isCached",
                                               "apiHeaderShadow", "shadowHash", "basicGETOverrideURL"}));
  // The shadow is a string, so it needs a parse of its own. Its two lists are parallel, value i
  // belonging to key i, and the keys are sorted because they come from a std::map.
  EXPECT_EQ(nlohmann::json::parse(written["apiHeaderShadow"].get<std::string>()),
            (nlohmann::json{{"keys", {"content-type", "x-api-key"}}, {"vals", {"application/json", "k\"ey"}}}));

  const auto back = AWSRequestModel::FromJson(line);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->apiHeader.dict, headers);
  EXPECT_EQ(back->apiPayload, request.apiPayload);
  EXPECT_EQ(back->apiParameters, "?a=1");
  EXPECT_TRUE(back->isCached);
  EXPECT_EQ(back->shadowHash, "abcDEF0123");
}

TEST(AWSRequestModel, UnreadableRecordsNameTheProblem) {
  struct Case {
    const char* line;
    const char* mentions;
  };
  // Each line fails at a later stage: not JSON, JSON but no object, a member of the wrong type,
  // the required apiUrl missing, and a header shadow whose inner text doesn't parse.
  const Case cases[] = {
      {"garbage", "parse"},
      {"[1]", "object"},
      {R"({"apiUrl": 5})", "apiUrl"},
      {R"({"apiParameters": ""})", "apiUrl"},
      {R"({"apiUrl": "/x", "apiHeaderShadow": "{nope"})", "apiHeaderShadow"},
  };
  for (const Case& c : cases) {
    const auto read = AWSRequestModel::FromJson(c.line);
    EXPECT_FALSE(read) << c.line;
    EXPECT_NE(read.error().find(c.mentions), std::string::npos) << c.line << ": " << read.error();
  }
}

TEST(SerializableDictionay, RebuildsUpToTheShorterList) {
  // The key "c" has no value at its position and is dropped, so lists of unequal length lose
  // entries instead of failing.
  const auto dictionary =
      SerializableDictionay<std::string, std::string>::FromJson({{"keys", {"a", "b", "c"}}, {"vals", {"1", "2"}}});
  EXPECT_EQ(dictionary.dict, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
  // Keys that aren't a list give an empty dictionary, not an error. The extra parentheses keep the
  // macro from splitting its argument at the comma between the template arguments.
  EXPECT_TRUE((SerializableDictionay<std::string, std::string>::FromJson({{"keys", 3}}).dict.empty()));
}

TEST(StatusCode, TakesTheFirstThreeDigitsOfTheStatusLine) {
  using Headers = std::map<std::string, std::string>;
  struct Case {
    std::optional<Headers> headers;
    int status;
  };
  // The code is read after the first space, so the digits of the version don't count and the
  // shorter "HTTP/2" works too. Fewer than three digits give -1, and "0451" is cut to "045", which
  // is 45. The key is case-sensitive: "status" isn't found.
  const Case cases[] = {
      {std::nullopt, -1},
      {Headers{}, -1},
      {Headers{{"status", "HTTP/1.1 200 OK"}}, -1},
      {Headers{{"STATUS", "HTTP/1.1 200 OK"}}, 200},
      {Headers{{"STATUS", "HTTP/1.1 401 Unauthorized"}}, 401},
      {Headers{{"STATUS", "HTTP/2 503"}}, 503},
      {Headers{{"STATUS", "HTTP/1.1 20 OK"}}, -1},
      {Headers{{"STATUS", "HTTP/1.1 0451 Odd"}}, 45},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AWSWrapper::GetStatusCode(c.headers), c.status);
    EXPECT_EQ(AWSResponseModel(false, "h", c.headers, "", true).GetStatusCode(), c.status);
  }
  EXPECT_FALSE(AWSResponseModel(false, "h", std::nullopt, "", true).isCached);
}

TEST(APIErrorMessages, KnowsTheTableAndNothingAfterUnInit) {
  // Empties the table first, in case other code in this process has already filled it.
  APIErrorMessages::UnInit();
  EXPECT_EQ(APIErrorMessages::GetErrorMessage(10705), "Unknown Error Code");
  APIErrorMessages::Init();
  EXPECT_EQ(APIErrorMessages::GetErrorMessage(10705), "Game already registered");
  EXPECT_EQ(APIErrorMessages::GetErrorMessage(10702), "Database error");
  EXPECT_EQ(APIErrorMessages::GetErrorMessage(10903), "Ivalid access token");
  EXPECT_EQ(APIErrorMessages::GetErrorMessage(12200), "Unknown Error Code");
  EXPECT_EQ(APIErrorMessages::GetErrorMessage(0), "Unknown Error Code");
  APIErrorMessages::UnInit();
  EXPECT_EQ(APIErrorMessages::GetErrorMessage(10500), "Unknown Error Code");
}

TEST(RetryTime, DoublesToTheMaximumAndFallsBackOnSuccess) {
  engine::ScopedTestServices services;
  engine::World world;
  // Set before CreateInstance, so the wrapper is made with the cache already off.
  AWSWrapper::isCache = false;
  AWSWrapper::CreateInstance();
  AWSWrapper& wrapper = *AWSWrapper::instance;
  EXPECT_FLOAT_EQ(wrapper.currentRetryTime, 1);
  std::vector<float> seen;
  for (int i = 0; i < 7; ++i) {
    wrapper.UpdateRetryTime(false);
    seen.push_back(wrapper.currentRetryTime);
  }
  // Starting from 1, the sixth failure reaches 64 and the seventh stays there instead of going to
  // 128. Powers of two are exact in a float, so plain equality is enough.
  EXPECT_EQ(seen, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
  wrapper.UpdateRetryTime(true);
  EXPECT_FLOAT_EQ(wrapper.currentRetryTime, 1);
}

TEST(Hashes, AreTenCharactersOfTheSixtyTwo) {
  engine::ScopedTestServices services;
  std::set<std::string> hashes;
  for (int i = 0; i < 200; ++i) {
    const std::string hash = AWSWrapper::GenerateApiCallHashString();
    ASSERT_EQ(hash.size(), 10u);
    for (char c : hash) ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << hash;
    hashes.insert(hash);
  }
  // Ten characters out of 62 allow about 8.4e17 hashes, so a repeat among 200 good random ones has
  // a chance of roughly 2 in 10^14; a duplicate points to a broken generator.
  EXPECT_EQ(hashes.size(), 200u);
}

TEST(GenerateUUID, IsMadeOnceAsAVersion4Guid) {
  engine::ScopedTestServices services;
  GenerateUUID::Init();
  const std::string first = GenerateUUID::GetUUID();
  ASSERT_EQ(first.size(), 36u);
  EXPECT_EQ(first[8], '-');
  // In the 8-4-4-4-12 layout, index 14 opens the third group and holds the version, and index 19
  // opens the fourth and holds the variant, whose top bits limit it to 8, 9, a or b.
  EXPECT_EQ(first[14], '4');
  EXPECT_NE(std::string("89ab").find(first[19]), std::string::npos) << first;
  for (char c : first) EXPECT_TRUE(c == '-' || (std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c))) << first;
  engine::LogCapture capture;
  // The services object stays the same across the relaunch, so the second Init has to find the id
  // stored by the first and log that it made none. The capture is created beforehand to catch that
  // message.
  services.Relaunch();
  GenerateUUID::Init();
  EXPECT_EQ(GenerateUUID::GetUUID(), first);
  EXPECT_TRUE(capture.Contains("No UUID generated as not firstInstall"));
}

}  // namespace
}  // namespace Quorvell::Net
