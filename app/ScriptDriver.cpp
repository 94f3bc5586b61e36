/*
 * Runs an automation script against the live application, one command per line, by injecting input
 * and stepping frames. Run trims each line and splits off the command; Execute looks it up in the
 * table and calls its handler. Handlers find objects by path, turn them into screen points and let
 * the application run frames so that the game can react. Any exception ends the script with its
 * line number and exit code 1. Time passes only in commands that step frames, so checks such as
 * `expect` see the state the last command left.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/Application.h"
#include "app/Expectation.h"
#include "engine/core/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UILayout.h"

namespace app {
namespace {

// A drag of DX 100 moves 10 further each frame. With the frames for the start and the end of the
// touch, it takes 12 frames.
constexpr int dragSteps = 10;

// Taking off "\r" lets scripts with Windows line ends work. Text that is all blanks gives "".
std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

/// Splits off the first word of `text`.
std::pair<std::string, std::string> FirstWord(std::string_view text) {
  // The rest keeps its inner blanks: "type /Form/Note two  words" gives "type" and "/Form/Note two
  // words". Commands that take free text rely on this.
  const std::string trimmed = Trim(text);
  const auto space = trimmed.find_first_of(" \t");
  if (space == std::string::npos) return {trimmed, ""};
  return {trimmed.substr(0, space), Trim(std::string_view(trimmed).substr(space))};
}

// Splits at any blank and knows no quotes, so an object path with a space in it cannot be given to
// a command that works on words.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Accepts only a finite number that fills the whole text, so "1.5s", "inf" and "nan" are refused.
// What stof throws is swallowed, to give every bad number the same message.
float Number(const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    const float value = std::stof(text, &used);
    if (used == text.size() && std::isfinite(value)) return value;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(what + " must be a number, found '" + text + "'");
}

int Count(const std::string& text, const std::string& what) {
  const float value = Number(text, what);
  // A fraction is caught because the cast drops it: 2.5 becomes 2, which no longer equals the
  // value.
  if (value < 0 || value != static_cast<float>(static_cast<int>(value)))
    throw std::runtime_error(what + " must be a whole number of at least 0, found '" + text + "'");
  return static_cast<int>(value);
}

void NeedWords(const std::vector<std::string>& words, std::size_t count, const char* usage) {
  if (words.size() != count) throw std::runtime_error(std::string("usage: ") + usage);
}

}  // namespace

ScriptDriver::ScriptDriver(Application& application, std::string source, std::vector<std::string> lines,
                           std::chrono::milliseconds waitUntilLimit)
    : application_(application), source_(std::move(source)), lines_(std::move(lines)), waitUntilLimit_(waitUntilLimit) {}

// Reads to the end before anything runs, standard input included, so a script cannot be fed in
// step by step. Blank lines and comments are kept, because Run takes line numbers from the
// positions in this list.
std::vector<std::string> ScriptDriver::ReadLines(const std::string& file) {
  std::ifstream stream;
  std::istream* in = &std::cin;
  if (file != "-") {
    stream.open(file);
    if (!stream) throw std::runtime_error("cannot read script " + file);
    in = &stream;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(*in, line);) lines.push_back(line);
  return lines;
}

// Returns 0 when the lines run out or `quit` is reached, and 1 at the first failure, which is also
// kept in failure_. Later lines are not run after a failure.
int ScriptDriver::Run() {
  failure_.reset();
  for (std::size_t i = 0; i < lines_.size() && !quit_; ++i) {
    const std::string line = Trim(lines_[i]);
    if (line.empty() || line.front() == '#') continue;
    const auto [command, arguments] = FirstWord(line);
    try {
      Execute(command, arguments);
    } catch (const std::exception& e) {
      failure_ = ScriptFailure{static_cast<int>(i + 1), e.what()};
      std::cerr << source_ << ":" << failure_->line << ": " << failure_->message << std::endl;
      return 1;
    }
    // Commands that step frames return quietly when the application stops, so this is where a
    // closed window or a signal becomes a failure. It applies after the last line too; only the
    // script's own `quit` ends without it.
    if (application_.quitRequested() && !quit_) {
      failure_ = ScriptFailure{static_cast<int>(i + 1), "the app stopped before the script ended"};
      std::cerr << source_ << ":" << failure_->line << ": " << failure_->message << std::endl;
      return 1;
    }
  }
  return 0;
}

// The table is built once, on first use. Each handler gets the arguments both split into words and
// as raw text; those that take free text or an expected value use the raw form. A new entry here
// is enough to add a command, as Execute also takes the names for its error message from this
// table.
const std::vector<ScriptDriver::Command>& ScriptDriver::Commands() {
  using Words = std::vector<std::string>;
  static const std::vector<Command> commands = {
      {"wait",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         NeedWords(words, 1, "wait SECONDS");
         d.WaitSeconds(Number(words[0], "SECONDS"));
       }},
      {"frames",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         NeedWords(words, 1, "frames N");
         d.Frames(Count(words[0], "N"));
       }},
      {"tap",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         NeedWords(words, 1, "tap PATH");
         d.Tap(d.ScreenPointOf(d.Find(words[0])));
       }},
      {"press",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         NeedWords(words, 1, "press PATH");
         // The touch stays down until a `release`, and frames run in between with other commands.
         // The release point is looked up anew from its own path, so pressing one object and
         // releasing on another is possible.
         d.Touch(engine::TouchPhase::Began, d.ScreenPointOf(d.Find(words[0])));
       }},
      {"release",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         NeedWords(words, 1, "release PATH");
         d.Touch(engine::TouchPhase::Ended, d.ScreenPointOf(d.Find(words[0])));
       }},
      {"tap-child",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         // For games that deal at random: tap the child that holds what the script is after.
         NeedWords(words, 4, "tap-child PATH COMPONENT.FIELD OP VALUE");
         const auto matches = [&](const engine::GameObject& child) {
           try {
             return child.ActiveInHierarchy() && Compare(ReadObjectField(child, words[1]), words[2], ParseExpectedValue(words[3]));
           } catch (const std::runtime_error&) {
             return false;  // a child without that component or field is not the one
           }
         };
         const engine::GameObject* chosen = nullptr;
         // Only direct children are looked at, in their order, and the first match is taken.
         // Inactive ones are passed over.
         for (const auto& child : d.Find(words[0]).transform.children())
           if (matches(*child)) {
             chosen = child.get();
             break;
           }
         if (!chosen) throw std::runtime_error("no child of " + words[0] + " has " + words[1] + " " + words[2] + " " + words[3]);
         d.Tap(d.ScreenPointOf(*chosen));
       }},
      {"drag",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         NeedWords(words, 3, "drag PATH DX DY");
         const engine::Vector2 from = d.ScreenPointOf(d.Find(words[0]));
         // Both distances are read before the touch begins, so a bad number fails without leaving
         // a touch down.
         const engine::Vector2 by{Number(words[1], "DX"), Number(words[2], "DY")};
         d.Touch(engine::TouchPhase::Began, from);
         for (int step = 1; step <= dragSteps; ++step)
           d.Touch(engine::TouchPhase::Moved, from + by * (static_cast<float>(step) / dragSteps));
         d.Touch(engine::TouchPhase::Ended, from + by);
       }},
      {"key",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         if (words.empty() || words.size() > 2) throw std::runtime_error("usage: key NAME [down|up|tap]");
         const engine::Key key = engine::KeyFromName(words[0]);
         if (key == engine::Key::None) throw std::runtime_error("unknown key '" + words[0] + "'");
         const std::string how = words.size() == 2 ? words[1] : "tap";
         if (how != "down" && how != "up" && how != "tap") throw std::runtime_error("key action must be down, up or tap, found '" + how + "'");
         engine::Input& input = d.application_.world().Service<engine::Input>();
         // "tap" passes both this test and the next, so the key is down for one frame and up in
         // the following one; "down" and "up" each do their half.
         if (how != "up") {
           input.InjectKey(key, true);
           d.Frames(1);
         }
         if (how != "down") {
           input.InjectKey(key, false);
           d.Frames(1);
         }
       }},
      {"type",
       [](ScriptDriver& d, const Words&, const std::string& arguments) {
         // Works on the raw text so that the blanks inside TEXT survive. Only a missing path is
         // refused.
         const auto [path, text] = FirstWord(arguments);
         if (path.empty()) throw std::runtime_error("usage: type PATH TEXT");
         // The tap comes first and takes two frames, so a field that takes the focus when touched
         // has it before the text arrives.
         d.Tap(d.ScreenPointOf(d.Find(path)));
         d.application_.world().Service<engine::Input>().InjectText(text);
         d.Frames(1);
       }},
      {"screenshot",
       [](ScriptDriver& d, const Words&, const std::string& arguments) {
         if (arguments.empty()) throw std::runtime_error("usage: screenshot FILE.png");
         auto& pipeline = d.application_.world().Service<engine::RenderPipeline>();
         // Headless runs at full speed do not draw their frames, so the picture has to be drawn
         // now. Otherwise the last frame has been drawn already.
         if (!pipeline.drawEveryFrame) pipeline.RenderFrame();
         d.application_.display().SaveScreenshot(arguments);
       }},
      {"dump",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         NeedWords(words, 1, "dump PATH");
         // One line of JSON on standard output, flushed at once; failures go to standard error, so
         // the two can be kept apart.
         std::cout << engine::DumpObject(d.Find(words[0])).dump() << std::endl;
       }},
      {"expect", [](ScriptDriver& d, const Words&, const std::string& arguments) { d.Expect(arguments); }},
      {"wait-until", [](ScriptDriver& d, const Words&, const std::string& arguments) { d.WaitUntil(arguments); }},
      {"expect-log",
       [](ScriptDriver& d, const Words&, const std::string& arguments) {
         if (arguments.empty()) throw std::runtime_error("usage: expect-log TEXT");
         if (!d.log_.Contains(arguments)) throw std::runtime_error("no log line contains \"" + arguments + "\"");
       }},
      {"timescale",
       [](ScriptDriver& d, const Words& words, const std::string&) {
         NeedWords(words, 1, "timescale X");
         const float scale = Number(words[0], "X");
         if (scale < 0) throw std::runtime_error("the time scale cannot be negative");
         d.application_.world().clock.timeScale = scale;
       }},
      {"quit", [](ScriptDriver& d, const Words&, const std::string&) { d.quit_ = true; }},
  };
  return commands;
}

void ScriptDriver::Execute(const std::string& command, const std::string& arguments) {
  const auto& commands = Commands();
  const auto found = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == command; });
  if (found != commands.end()) return found->run(*this, Words(arguments), arguments);
  std::string names;
  for (const Command& c : commands) names += (names.empty() ? "" : ", ") + std::string(c.name);
  throw std::runtime_error("unknown command '" + command + "' (" + names + ")");
}

// May run fewer frames than asked when the application stops. It does not report this itself, as
// Run checks after each command.
void ScriptDriver::Frames(int count) {
  for (int i = 0; i < count; ++i)
    if (!application_.Frame()) return;
}

void ScriptDriver::WaitSeconds(float seconds) {
  if (seconds < 0) throw std::runtime_error("cannot wait a negative time");
  // The small margin absorbs rounding: at 1/60 s a frame, `wait 0.5` ends after 30 frames even if
  // their sum falls a hair short. `wait 0` runs no frame.
  const double until = application_.world().clock.unscaledTime + seconds - 1e-6;
  while (application_.world().clock.unscaledTime < until)
    if (!application_.Frame()) return;
}

// Throws instead of returning null, so callers can use the object straight away.
engine::GameObject& ScriptDriver::Find(const std::string& path) const {
  if (path.empty() || path.front() != '/') throw std::runtime_error("object paths start with '/', found '" + path + "'");
  engine::GameObject* object = application_.world().FindObject(path);
  if (!object) throw std::runtime_error("no object at " + path);
  return *object;
}

engine::Vector2 ScriptDriver::ScreenPointOf(const engine::GameObject& object) const {
  // An object on a canvas is aimed at by the centre of its rectangle. Without a canvas or a
  // rectangle, the cameras below decide.
  if (engine::CanvasOf(object)) {
    if (const auto rect = engine::ScreenRectOf(object)) return rect->Center();
  }
  const auto cameras = engine::Camera::AllByDepth();
  // Goes from the last camera to the first and takes the first that sees the object's position: in
  // front of it (z above 0) and within 0 to 1 both ways. For a camera filling a 1280x720 screen, a
  // viewport point of 0.5, 0.5 becomes 640, 360. Only the position counts, so an object whose edge
  // alone is in view is not found.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const engine::Vector3 v = (*it)->WorldToViewportPoint(object.transform.position());
    if (v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) {
      const engine::Vector3 s = (*it)->ViewportToScreenPoint(v);
      return {s.x, s.y};
    }
  }
  throw std::runtime_error(object.Path() + " is not on the screen (no canvas, and no camera sees it)");
}

// Every touch uses the same finger, 0, so scripts cannot make two touches at once. Running a frame
// after each phase lets the game see them one at a time.
void ScriptDriver::Touch(engine::TouchPhase phase, engine::Vector2 at) {
  application_.world().Service<engine::Input>().InjectTouch(0, phase, at);
  Frames(1);
}

void ScriptDriver::Tap(engine::Vector2 at) {
  Touch(engine::TouchPhase::Began, at);
  Touch(engine::TouchPhase::Ended, at);
}

void ScriptDriver::Expect(const std::string& arguments) {
  if (const auto unmet = Unmet(arguments, "expect")) throw std::runtime_error(*unmet);
}

void ScriptDriver::WaitUntil(const std::string& arguments) {
  // Wall time, not game time: what is waited for runs outside the game's clock.
  const auto deadline = std::chrono::steady_clock::now() + waitUntilLimit_;
  // The condition is tested before the first frame and before the deadline, so one that already
  // holds costs no time. A path or field that does not exist makes Unmet throw, which ends the
  // wait at once rather than waiting for it to appear.
  for (auto unmet = Unmet(arguments, "wait-until"); unmet; unmet = Unmet(arguments, "wait-until")) {
    if (std::chrono::steady_clock::now() >= deadline) {
      std::ostringstream seconds;
      // Divides as a floating-point number, so a limit of 1500 ms reads "1.5 s".
      seconds << waitUntilLimit_.count() / 1000.0;
      throw std::runtime_error("still " + *unmet + " after " + seconds.str() + " s");
    }
    if (!application_.Frame()) return;
  }
}

// Gives nothing when the condition holds, else the text saying what was expected and found.
// "/HUD/Score Text.text == 10 points" splits into path, field and operator, and the value is all
// the rest, "10 points". An empty value is refused as bad usage, so an empty text has to be
// written as "" in quotes.
std::optional<std::string> ScriptDriver::Unmet(const std::string& arguments, const char* usage) const {
  const auto [path, afterPath] = FirstWord(arguments);
  const auto [field, afterField] = FirstWord(afterPath);
  const auto [op, value] = FirstWord(afterField);
  if (path.empty() || field.empty() || op.empty() || value.empty())
    throw std::runtime_error(std::string("usage: ") + usage + " PATH COMPONENT.FIELD OP VALUE");
  const nlohmann::json actual = ReadObjectField(Find(path), field);
  const nlohmann::json expected = ParseExpectedValue(value);
  if (Compare(actual, op, expected)) return std::nullopt;
  // Both values are shown as JSON, so a number 10 and a text "10" can be told apart.
  return "expected " + path + " " + field + " " + op + " " + expected.dump() + ", found " + actual.dump();
}

}  // namespace app
