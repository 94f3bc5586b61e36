#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

struct MaskCase {
  const char* name;
  const char* text;
  const char* masked;
  friend void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }
};

class MaskSecretsTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskSecretsTest, HidesTheSecretMembers) { EXPECT_EQ(engine::MaskSecrets(GetParam().text), GetParam().masked); }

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

}  // namespace
