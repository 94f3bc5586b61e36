// The main of every benchmark program: the game's types are registered first, as the game
// registers them at start-up.
#include <benchmark/benchmark.h>

#include "app/game/GameTypes.h"

int main(int argc, char** argv) {
  app::RegisterGameTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
