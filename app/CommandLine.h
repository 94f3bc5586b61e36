#pragma once
// The `bridgetrades` command: options, then the play loop, the automation driver or one of its modes.
#include "app/AppModes.h"

namespace app {

/// Parses the command line and runs the app with the ways to run that `modes` add. Exit codes:
/// 0 success, 1 failure while running (a failed script, a scene that cannot load, no display),
/// 2 a bad command line.
int RunCommandLine(int argc, const char* const* argv, const AppModeTable& modes);

}  // namespace app
