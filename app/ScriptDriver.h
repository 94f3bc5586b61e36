#pragma once
// The automation driver: runs a script of commands against the running app, one per line.
//
//   # comment
//   wait SECONDS            frames until SECONDS of unscaled game time have passed
//   frames N                N frames
//   tap PATH                finger 0 down and up on the object's screen position (two frames)
//   press PATH / release PATH
//   tap-child PATH COMPONENT.FIELD OP VALUE   taps the first active child of PATH whose field matches
//   drag PATH DX DY         down on the object, moved DX, DY pixels (x right, y up) over ten frames, up
//   key NAME [down|up|tap]  a key by its SDL name ("Space", "Return", "A"); tap by default
//   type PATH TEXT          taps the object (an input field) and types the rest of the line
//   screenshot FILE.png     the current frame as a PNG
//   dump PATH               the object's components and fields as one JSON line on standard output
//   expect PATH COMPONENT.FIELD OP VALUE   OP: == != < <= > >= contains; VALUE is JSON or plain text
//   wait-until PATH COMPONENT.FIELD OP VALUE   frames until the expect holds, for work outside the
//                           game (a backend's answer): gives up after a minute of wall time
//   expect-log TEXT         a log line containing TEXT has been written since the script began
//   timescale X             sets the game's time scale
//   quit                    ends the script (exit code 0)
//
// PATH names an object from its root: "/Canvas/Panel/OkButton". Taps and drags go through the
// input system, exactly as a player's finger does. A failed expect, an unknown command or a missing
// object stops the script with its line number and exit code 1.
#include <chrono>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace app {

class Application;

/// How long wait-until lets outside work take: generous, for a loaded machine or a sanitizer build.
inline constexpr std::chrono::seconds kWaitUntilLimit{60};

/// A script line that cannot run; the message says why.
struct ScriptFailure {
  int line;
  std::string message;
};

class ScriptDriver {
 public:
  ScriptDriver(Application& application, std::string source, std::vector<std::string> lines,
               std::chrono::milliseconds waitUntilLimit = kWaitUntilLimit);

  /// Reads a script from a file or, for "-", standard input; throws std::runtime_error.
  [[nodiscard]] static std::vector<std::string> ReadLines(const std::string& file);

  /// Runs every line; returns 0 on success, 1 after printing the failure to standard error.
  int Run();
  /// The failure that stopped the last Run, if one did.
  [[nodiscard]] const std::optional<ScriptFailure>& failure() const { return failure_; }

 private:
  /// A command by its first word; `run` gets the words after it and the rest of the line as typed.
  struct Command {
    std::string_view name;
    std::function<void(ScriptDriver&, const std::vector<std::string>& words, const std::string& arguments)> run;
  };
  [[nodiscard]] static const std::vector<Command>& Commands();

  void Execute(const std::string& command, const std::string& arguments);
  void Frames(int count);
  void WaitSeconds(float seconds);
  [[nodiscard]] engine::GameObject& Find(const std::string& path) const;
  [[nodiscard]] engine::Vector2 ScreenPointOf(const engine::GameObject& object) const;
  void Touch(engine::TouchPhase phase, engine::Vector2 at);
  /// Finger 0 down and up at `at`, a frame each.
  void Tap(engine::Vector2 at);
  void Expect(const std::string& arguments);
  void WaitUntil(const std::string& arguments);
  /// What an expect's arguments found when it does not hold ("expected …, found …"), or nothing.
  [[nodiscard]] std::optional<std::string> Unmet(const std::string& arguments, const char* usage) const;

  Application& application_;
  std::string source_;
  std::vector<std::string> lines_;
  engine::LogCapture log_;
  std::optional<ScriptFailure> failure_;
  bool quit_ = false;
  std::chrono::milliseconds waitUntilLimit_;
};

}  // namespace app
