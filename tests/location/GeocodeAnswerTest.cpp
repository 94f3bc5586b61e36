// Reading the geocoding service's answers.
#include <gtest/gtest.h>

#include "engine/location/Location.h"
#include "src/location/GeocodeAnswer.h"

namespace Quorvell::Net {
namespace {

// Checks the two steps from a geocoding answer to a ZIP: ReadGeocodeAnswer turns the text into a
// response, and PostalCodeOf picks the code from it. The first table holds answers for which the
// second step must succeed, even when there is no code to find. The second holds codes that read
// well but must be refused with a reason. The last test covers the parsing of typed positions,
// which is separate from both.
struct AnswerCase {
  const char* name;
  const char* text;
  std::size_t results;
  const char* zip;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class GeocodeAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(GeocodeAnswers, GiveTheLastPostalCodeOfTheFirstResult) {
  // A text that cannot be read becomes an answer without results, so the "NotJson" row runs
  // through the same checks as a refused request.
  const GoogleGeoCodeResponse answer = ReadGeocodeAnswer(GetParam().text).ValueOr({});
  EXPECT_EQ(answer.results.size(), GetParam().results);
  const engine::Result<std::string> zip = PostalCodeOf(answer);
  ASSERT_TRUE(zip) << zip.error();
  EXPECT_EQ(*zip, GetParam().zip);
}

// In "TwoPostalCodes" the first result holds 78701 and then 78702, so the later one wins, and
// 99999 in the second result is ignored. A first result without a code does not fall back to the
// next one. In "WrongKinds" the bare 7 is not counted as a result, which leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, GeocodeAnswers,
    ::testing::Values(
        AnswerCase{"TwoPostalCodes",
                   R"({"results":[{"address_components":[{"long_name":"78701","types":["postal_code"]},
                      {"long_name":"x","types":["route"]},{"long_name":"78702","types":["political","postal_code"]}]},
                      {"address_components":[{"long_name":"99999","types":["postal_code"]}]}],"status":"OK"})",
                   2, "78702"},
        AnswerCase{"NoPostalCode", R"({"results":[{"address_components":[{"long_name":"Austin","types":["locality"]}]}]})", 1, ""},
        AnswerCase{"OnlyALaterResultHasOne",
                   R"({"results":[{"address_components":[]},{"address_components":[{"long_name":"1","types":["postal_code"]}]}]})", 2, ""},
        AnswerCase{"Refused", R"({"error_message":"The provided API key is invalid.","results":[],"status":"REQUEST_DENIED"})", 0, ""},
        AnswerCase{"WrongKinds", R"({"results":[{"address_components":[{"long_name":5,"types":"postal_code"}]},7]})", 1, ""},
        AnswerCase{"ResultWithoutComponents", R"({"results":[{"formatted_address":"x","geometry":{}}]})", 1, ""},
        AnswerCase{"NotJson", "<html>502</html>", 0, ""}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

struct RefusedCode {
  const char* name;
  const char* longName;  // JSON text of the component's long name
  const char* shown;     // how the reason names it
};
void PrintTo(const RefusedCode& c, std::ostream* out) { *out << c.name; }

class PostalCodesThatAreNoZip : public ::testing::TestWithParam<RefusedCode> {};

TEST_P(PostalCodesThatAreNoZip, GiveNoZipAndSayWhy) {
  // The long name is spliced in as raw JSON, so each row brings its own quotes. "HugeNumber" has
  // none and arrives as a number.
  const engine::Result<GoogleGeoCodeResponse> answer = ReadGeocodeAnswer(
      std::string(R"({"results":[{"address_components":[{"long_name":)") + GetParam().longName + R"(,"types":["postal_code"]}]}]})");
  // Reading has to succeed, so that the refusal is known to come from PostalCodeOf.
  ASSERT_TRUE(answer) << answer.error();
  const engine::Result<std::string> zip = PostalCodeOf(*answer);
  EXPECT_FALSE(zip);
  EXPECT_NE(zip.error().find(std::string("\"") + GetParam().shown + "\" is not a ZIP of five digits"), std::string::npos) << zip.error();
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PostalCodesThatAreNoZip,
    ::testing::Values(RefusedCode{"HugeNumber", "1e308", "1e+308"},
                      RefusedCode{"QueryTail", R"("78701&vennerToken=abc")", "78701&vennerToken=abc"},
                      RefusedCode{"FourDigits", R"("7870")", "7870"},
                      RefusedCode{"SixDigits", R"("787011")", "787011"},
                      RefusedCode{"ZipPlusFour", R"("78701-1234")", "78701-1234"},
                      RefusedCode{"Blank", R"(" 7870")", " 7870"},
                      RefusedCode{"FullWidthDigits", R"("\uff17\uff18\uff17\uff10\uff11")", "\uff17\uff18\uff17\uff10\uff11"},
                      RefusedCode{"LineBreak", R"("78701\n[error] forged")", "78701\n[error] forged"},
                      RefusedCode{"CanadianCode", R"("K1A 0B1")", "K1A 0B1"}),
    [](const ::testing::TestParamInfo<RefusedCode>& info) { return info.param.name; });

TEST(Position, ReadsDegreesWithAPointAndRefusesTheRest) {
  EXPECT_EQ(engine::Location::ParsePosition("30.27,-97.74").ValueOr({}), (engine::GeoPosition{30.27f, -97.74f}));
  // Decimal commas make four numbers out of two, 91 and 181 lie just past the limits of 90 and 180
  // degrees, and nan compares false with any bound, so a plain range check would miss it.
  for (const char* bad : {"30,27,-97,74", "30.27", "north,south", "91,0", "0,181", "30.27;-97.74", "", "nan,0", "1e99,0"}) {
    const auto position = engine::Location::ParsePosition(bad);
    EXPECT_FALSE(position) << bad;
    EXPECT_NE(position.error().find('\''), std::string::npos) << bad << ": " << position.error();
  }
}

}  // namespace
}  // namespace Quorvell::Net
