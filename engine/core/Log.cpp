/*
 * Sends log lines to captures and to one output stream, and masks secrets in text meant for
 * logging. Every line is escaped once, then stored in each registered capture whatever its level,
 * and printed only if printing is on and the level is high enough. Captures, output and secret
 * path prefixes share one process-wide state. Masking is a separate step that writing a line does
 * not perform, so a caller has to mask its text first.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  // Not owned: each capture enters itself when constructed and leaves when destroyed.
  std::vector<LogCapture*> captures;
  LogLevel printLevel = LogLevel::Info;
  bool printing = true;
  std::vector<std::string> secretPathPrefixes;
  std::FILE* out = stderr;  // a log file stays open to the end of the process
};

LogState& State() {
  // Built on first use, so logging also works while other static objects are being initialised.
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // Done before the lock is taken, which keeps the work under the mutex short.
  const std::string escaped = EscapeControlCharacters(line);
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (LogCapture* capture : s.captures) capture->lines_.push_back({level, escaped});
  // The level is printed with %s, so LevelName must return views of NUL-terminated literals.
  if (s.printing && level >= s.printLevel)
    std::fprintf(s.out, "[%s] %.*s\n", LevelName(level).data(), static_cast<int>(escaped.size()), escaped.data());
}

std::string EscapeControlCharacters(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      static constexpr char digits[] = "0123456789abcdef";
      out += "\\x";
      // High half first, then low: byte 0x1b gives digits 1 and b, written as \x1b.
      out += digits[byte >> 4];
      out += digits[byte & 0xf];
    }
  }
  return out;
}

void Log::SetPrintLevel(LogLevel level) { State().printLevel = level; }

LogLevel Log::PrintLevel() { return State().printLevel; }
void Log::SetPrinting(bool on) { State().printing = on; }

Result<void> Log::PrintToFile(const std::string& file) {
  std::FILE* opened = std::fopen(file.c_str(), "a");
  if (!opened) return Failure("cannot write " + file + ": " + std::strerror(errno));
  std::setvbuf(opened, nullptr, _IOLBF, 0);  // whole lines, even when the process is killed
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The new file is already open here, so a failed open leaves the old output in use. Standard
  // error is never closed, only a log file set earlier.
  if (s.out != stderr) std::fclose(s.out);
  s.out = opened;
  return {};
}

Result<LogLevel> Log::ParseLevel(std::string_view name) {
  static constexpr std::string_view names[] = {"debug", "info", "warning", "error"};
  // The index becomes the level, so the names must stay in the order of the LogLevel enumerators.
  for (int i = 0; i < 4; ++i)
    if (name == names[i]) return static_cast<LogLevel>(i);
  return Failure("expected debug, info, warning or error, found '" + std::string(name) + "'");
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& captures = State().captures;
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice counts once.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Masks `"member": value` in `out`, where quotes are written as `quote` (a plain quote, or an
// escaped one when the JSON sits inside a string of other JSON).
void MaskMember(std::string& out, std::string_view member, std::string_view quote) {
  // The quotes belong to the key, so "password" does not match inside a longer name such as
  // "oldpassword".
  const std::string key = std::string(quote) + std::string(member) + std::string(quote);
  const std::size_t escapes = quote.size() - 1;  // backslashes in front of a closing quote
  std::size_t from = 0;
  while ((from = out.find(key, from)) != std::string::npos) {
    std::size_t i = from + key.size();
    while (i < out.size() && IsSpace(out[i])) ++i;
    if (i >= out.size() || out[i] != ':') {
      // Without a colon this is no member name but perhaps a value, so the search goes on behind
      // it.
      from = i;
      continue;
    }
    ++i;
    while (i < out.size() && IsSpace(out[i])) ++i;
    std::size_t end = i;
    if (out.compare(i, quote.size(), quote) == 0) {
      // A string value: up to the quote whose run of backslashes marks it as closing this level.
      end = i + quote.size();
      for (; end < out.size(); ++end) {
        if (out[end] != '"') continue;
        std::size_t run = 0;
        while (run < end && out[end - 1 - run] == '\\') ++run;
        // Tells closing quotes from quoted ones by the backslashes before them. For plain JSON the
        // period is 2 and an even run closes, so \" stays inside the value. For JSON within a
        // string the period is 4 and runs of 1 or 5 close, while a run of 3 is a quote inside the
        // value.
        const std::size_t period = 2 * (escapes + 1);
        if (run % period == escapes) break;
      }
      // A value cut off before its closing quote is masked to the end of the text.
      end = std::min(end + 1, out.size());
    } else {
      // An unquoted value such as 12 ends at a comma, closing bracket, space or quote; the mask
      // put in its place is quoted.
      while (end < out.size() && out[end] != ',' && out[end] != '}' && out[end] != ']' && !IsSpace(out[end]) &&
             out.compare(end, quote.size(), quote) != 0)
        ++end;
    }
    const std::string masked = std::string(quote) + "***" + std::string(quote);
    out.replace(i, end - i, masked);
    // Continues behind the mask, so the replacement is not scanned again.
    from = i + masked.size();
  }
}

}  // namespace

void AddSecretPathPrefix(std::string prefix) {
  std::lock_guard lock(State().mutex);
  auto& prefixes = State().secretPathPrefixes;
  if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end()) prefixes.push_back(std::move(prefix));
}

namespace {

/// Characters a token in a path segment is made of; anything else ends the segment (also the
/// text that follows an address in a log line).
bool IsTokenCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~' || c == '%' ||
         c == '+' || c == '=';
}

/// `text` with the segment after every secret path prefix replaced by "***".
std::string MaskSecretPaths(std::string text) {
  // Copied under the lock, so the text is scanned without holding up other threads that log.
  std::vector<std::string> prefixes;
  {
    std::lock_guard lock(State().mutex);
    prefixes = State().secretPathPrefixes;
  }
  for (const std::string& prefix : prefixes) {
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
      const std::size_t from = at + prefix.size();
      std::size_t end = from;
      while (end < text.size() && IsTokenCharacter(text[end])) ++end;
      if (end > from) text.replace(from, end - from, "***");
      at = from;
    }
  }
  return text;
}

/// `address` with the values of its secret query parameters replaced by "***".
std::string MaskSecretQueryValues(std::string_view address) {
  const std::size_t query = address.find('?');
  if (query == std::string_view::npos) return std::string(address);
  // The query runs from after '?' to the fragment or the end; parameters are split at '&'.
  const std::size_t end = std::min(address.find('#', query), address.size());
  std::string_view rest = address.substr(query + 1, end - query - 1);
  std::string out(address.substr(0, query + 1));
  // Rebuilds the query one parameter at a time: "a?key=1&x=2#f" becomes "a?key=***&x=2#f". The
  // last parameter has no '&' after it and ends the loop.
  for (bool first = true;; first = false) {
    const std::size_t amp = rest.find('&');
    const std::string_view parameter = rest.substr(0, amp);
    const std::size_t equals = parameter.find('=');
    const std::string_view name = parameter.substr(0, equals);
    if (!first) out += '&';
    // Names must match exactly, including case; a bare "key" without '=' has no value to hide and
    // is kept.
    const bool secret = equals != std::string_view::npos && (name == "key" || name == "vennerToken" || name == "accessToken");
    out += secret ? std::string(name) + "=***" : std::string(parameter);
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return out + std::string(address.substr(end));
}

}  // namespace

std::string MaskAddress(std::string_view address) { return MaskSecretQueryValues(MaskSecretPaths(std::string(address))); }

std::string MaskSecrets(std::string_view text) {
  std::string out(text);
  for (std::string_view member : {"password", "accessToken", "refreshToken"}) {
    MaskMember(out, member, "\"");
    // A second pass for JSON held inside a JSON string. The plain key cannot match there, because
    // a backslash stands before the name's closing quote.
    MaskMember(out, member, "\\\"");
  }
  return out;
}

}  // namespace engine
