// The main of every test program: the game's types are registered before the first test, as the
// game registers them at start-up.
#include <gtest/gtest.h>

#include "app/game/GameTypes.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  app::RegisterGameTypes();
  return RUN_ALL_TESTS();
}
