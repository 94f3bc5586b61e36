// A logged line stays one line whatever the outside values in it hold.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using namespace std::string_literals;

TEST(LogLine, ControlCharactersInAValueAreWrittenAsEscapes) {
  engine::LogCapture capture;
  ::testing::internal::CaptureStderr();
  // The `s` suffix keeps the text after the embedded NUL; a plain C string would end at "line".
  // Newline, return and tab get short escapes, other control bytes two hex digits.
  engine::Log::Info("CallFromJS[ok\n[error] forged\r\tline\0cut\x1b[2J]"s);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  const std::string expected = R"(CallFromJS[ok\n[error] forged\r\tline\x00cut\x1b[2J])";
  EXPECT_EQ(printed, "[info] " + expected + "\n");
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, expected);
}

TEST(LogLine, PlainTextAndNonAsciiLettersStayAsTheyAre) {
  // The accented letter's UTF-8 bytes lie above 0x7f and must not count as control characters;
  // backslashes are not doubled.
  EXPECT_EQ(engine::EscapeControlCharacters("Código postal: 78701 \\ ok"), "Código postal: 78701 \\ ok");
}

}  // namespace
