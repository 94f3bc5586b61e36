#pragma once
// The debug log: plain lines with a level, to standard error (or a log file) and to any capture that
// is listening. Control characters in a line are written as escapes, so that a value from outside
// (a page message, an answer) can neither start a line of its own nor cut one short.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  /// Lines below this level are not printed (captures still see every line).
  static void SetPrintLevel(LogLevel level);
  [[nodiscard]] static LogLevel PrintLevel();
  /// Turns printing off or on (captures are unaffected).
  static void SetPrinting(bool on);
  /// Prints to the end of `file` instead of standard error from now on; the error (and printing
  /// unchanged) when it cannot be opened for writing.
  [[nodiscard]] static Result<void> PrintToFile(const std::string& file);
  /// The level named "debug", "info", "warning" or "error"; the error names what was found instead.
  [[nodiscard]] static Result<LogLevel> ParseLevel(std::string_view name);
  [[nodiscard]] static std::string_view LevelName(LogLevel level);
};

struct LogLine {
  LogLevel level;
  std::string text;
};

/// Collects every line logged while it exists (captures nest; each sees all lines).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines_; }
  /// Whether any line contains `text`.
  [[nodiscard]] bool Contains(std::string_view text) const;
  [[nodiscard]] int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

/// `text` with the values of the JSON members "password", "accessToken" and "refreshToken"
/// replaced by "***", wherever they stand in it (also in text that is not valid JSON).
[[nodiscard]] std::string MaskSecrets(std::string_view text);

/// `address` (or a text holding addresses) with the values of its query parameters "key",
/// "vennerToken" and "accessToken", and the path segment after each secret path prefix, replaced
/// by "***", for logging an address as bodies are logged.
[[nodiscard]] std::string MaskAddress(std::string_view address);

/// Marks the path segment that follows `prefix` (such as "/account/") as secret for MaskAddress:
/// for pages that carry a token in their path. Process-wide, like the log itself.
void AddSecretPathPrefix(std::string prefix);

/// `line` with every control character written as an escape ("\n", "\r", "\t", "\x00").
[[nodiscard]] std::string EscapeControlCharacters(std::string_view line);

}  // namespace engine
