/*
 * Registers the reflected types before the command line can start the application.
 */
#include "app/CommandLine.h"
#include "app/game/GameModes.h"
#include "app/game/GameTypes.h"

int main(int argc, char** argv) {
  app::RegisterGameTypes();
  return app::RunCommandLine(argc, argv, app::GameModes());
}
