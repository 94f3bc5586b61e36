#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  LogLevel printLevel = LogLevel::Info;
  bool printing = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (LogCapture* capture : s.captures) capture->lines_.push_back({level, std::string(line)});
  if (s.printing && level >= s.printLevel)
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level).data(), static_cast<int>(line.size()), line.data());
}

void Log::SetPrintLevel(LogLevel level) { State().printLevel = level; }
void Log::SetPrinting(bool on) { State().printing = on; }

LogLevel Log::ParseLevel(std::string_view name, bool* ok) {
  static constexpr std::string_view names[] = {"debug", "info", "warning", "error"};
  for (int i = 0; i < 4; ++i)
    if (name == names[i]) {
      if (ok) *ok = true;
      return static_cast<LogLevel>(i);
    }
  if (ok) *ok = false;
  return LogLevel::Info;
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

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

std::string MaskSecrets(std::string_view text) {
  static constexpr std::string_view secretMembers[] = {"\"password\"", "\"accessToken\"", "\"refreshToken\""};
  std::string out(text);
  for (std::string_view member : secretMembers) {
    std::size_t from = 0;
    while ((from = out.find(member, from)) != std::string::npos) {
      std::size_t i = from + member.size();
      while (i < out.size() && (out[i] == ' ' || out[i] == '\t' || out[i] == '\n' || out[i] == '\r')) ++i;
      if (i >= out.size() || out[i] != ':') { from = i; continue; }
      ++i;
      while (i < out.size() && (out[i] == ' ' || out[i] == '\t' || out[i] == '\n' || out[i] == '\r')) ++i;
      std::size_t end = i;
      if (end < out.size() && out[end] == '"') {
        // A string value: up to the closing quote that is not escaped.
        ++end;
        while (end < out.size() && out[end] != '"') end += out[end] == '\\' ? 2 : 1;
        end = std::min(end + 1, out.size());
      } else {
        while (end < out.size() && out[end] != ',' && out[end] != '}' && out[end] != ']' && out[end] != '\n') ++end;
      }
      out.replace(i, end - i, "\"***\"");
      from = i + 5;
    }
  }
  return out;
}

}  // namespace engine
