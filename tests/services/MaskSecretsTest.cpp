/*
 * Feeds tables of example texts to the log's masking functions and compares the results with the
 * expected masked text. Every row becomes a test of its own, and the three suites share one row
 * type. The first covers secret members in JSON text, the second secret query values in addresses,
 * the third secret path segments. Only the third needs preparation: its prefix is registered with
 * the engine before its first test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

// `name` becomes the test's name suffix, so it must be unique within its table and hold only
// characters GoogleTest allows there.
struct MaskCase {
  const char* name;
  const char* text;
  const char* masked;
  // GoogleTest finds this by argument lookup and prints the row's name instead of its raw
  // contents.
  friend void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }
};

class MaskSecretsTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskSecretsTest, HidesTheSecretMembers) { EXPECT_EQ(engine::MaskSecrets(GetParam().text), GetParam().masked); }

// The value is replaced and the text around it, spacing included, stays. A number turns into a
// string: 12345 becomes "***". An escaped quote does not end a value, and an unterminated one is
// masked to the end and closed. Inside a JSON string the escaped quotes are kept around the stars.
INSTANTIATE_TEST_SUITE_P(
    Bodies, MaskSecretsTest,
    ::testing::Values(
        MaskCase{"Login", R"({"email":"a@b.c","password":"hunter2"})", R"({"email":"a@b.c","password":"***"})"},
        MaskCase{"Tokens", R"({"accessToken": "aaa", "refreshToken" : "rrr", "code": 10500})",
                 R"({"accessToken": "***", "refreshToken" : "***", "code": 10500})"},
        MaskCase{"EscapedQuoteInValue", R"({"password":"a\"b\\","x":1})", R"({"password":"***","x":1})"},
        MaskCase{"AfterAPrefix", R"(Login Request: {"password":"p w"})", R"(Login Request: {"password":"***"})"},
        MaskCase{"PrettyPrinted", "{\n  \"password\":\n    \"secret\"\n}", "{\n  \"password\":\n    \"***\"\n}"},
        MaskCase{"NumberValue", R"({"password":12345,"a":2})", R"({"password":"***","a":2})"},
        MaskCase{"RepeatedMember", R"([{"password":"one"},{"password":"two"}])",
                 R"([{"password":"***"},{"password":"***"}])"},
        MaskCase{"NameAsValueOnly", R"({"field":"password","other":"accessToken"})",
                 R"({"field":"password","other":"accessToken"})"},
        MaskCase{"Unterminated", R"({"password":"abc)", R"({"password":"***")"},
        MaskCase{"NoSecrets", "plain text line", "plain text line"},
        // A body carried as a JSON string inside another record (the request cache's payload).
        MaskCase{"EscapedInsideAString", R"({"apiPayload":"{\"email\":\"a\",\"password\":\"hunter2\"}"})",
                 R"({"apiPayload":"{\"email\":\"a\",\"password\":\"***\"}"})"}),
    [](const auto& info) { return std::string(info.param.name); });

class MaskAddressTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskAddressTest, HidesTheSecretQueryValues) { EXPECT_EQ(engine::MaskAddress(GetParam().text), GetParam().masked); }

// Names match whole, right after "?" or "&": "keyboard", "monkey" and "akey" stay. A value ends at
// "&" or "#", an empty one still becomes "***", and a bare "key" without "=" is left alone.
INSTANTIATE_TEST_SUITE_P(
    Addresses, MaskAddressTest,
    ::testing::Values(
        MaskCase{"GeocodeKeyLast", "https://maps.example.com/maps/api/geocode/json?latlng=30.2,-97.7&key=AIzaSecret",
                 "https://maps.example.com/maps/api/geocode/json?latlng=30.2,-97.7&key=***"},
        MaskCase{"EveryNamedParameter", "https://p.example.com/profile?accessToken=tok&x=1&vennerToken=vt#top",
                 "https://p.example.com/profile?accessToken=***&x=1&vennerToken=***#top"},
        MaskCase{"KeyFirst", "https://h/p?key=k1&keyboard=2", "https://h/p?key=***&keyboard=2"},
        MaskCase{"EmptyValue", "https://h/p?key=&a=b", "https://h/p?key=***&a=b"},
        MaskCase{"SameNameInThePathOnly", "https://h/key=1/accessToken=2", "https://h/key=1/accessToken=2"},
        MaskCase{"OtherParametersOnly", "https://h/p?monkey=1&akey=2&key", "https://h/p?monkey=1&akey=2&key"},
        MaskCase{"NoQuery", "https://h/p", "https://h/p"}),
    [](const auto& info) { return std::string(info.param.name); });

class MaskSecretPathTest : public ::testing::TestWithParam<MaskCase> {
 protected:
  // Runs once before this suite's first test, and nothing here takes the prefix back. The other
  // suites' addresses contain no "/account/", so their results do not depend on the order of
  // suites.
  static void SetUpTestSuite() { engine::AddSecretPathPrefix("/account/"); }
};

TEST_P(MaskSecretPathTest, HidesTheSegmentAfterASecretPrefix) {
  EXPECT_EQ(engine::MaskAddress(GetParam().text), GetParam().masked);
}

// The segment ends at "/", "?", ":" or a space, while dots and dashes belong to it: "tok.en-1" is
// masked whole. Unlike an empty query value, an empty segment gets no stars. "/accounts/x1" stays
// because the prefix includes its closing slash.
INSTANTIATE_TEST_SUITE_P(
    Paths, MaskSecretPathTest,
    ::testing::Values(
        MaskCase{"WithQuery", "https://h/account/0a1b2c?browser=plugin&vennerToken=t",
                 "https://h/account/***?browser=plugin&vennerToken=***"},
        MaskCase{"InsideALoadError", "https://h:8/account/0a1b2c: Could not connect: Connection refused",
                 "https://h:8/account/***: Could not connect: Connection refused"},
        MaskCase{"FurtherSegmentsStay", "https://h/account/tok.en-1/badges#top", "https://h/account/***/badges#top"},
        MaskCase{"EveryAddressOfALine", "from https://a/account/x1 to https://b/account/y2",
                 "from https://a/account/*** to https://b/account/***"},
        MaskCase{"NoSegment", "https://h/account/", "https://h/account/"},
        MaskCase{"OtherPaths", "https://h/accounts/x1", "https://h/accounts/x1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
