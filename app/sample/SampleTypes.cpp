/*
 * Registers the sample scene's two components with the engine's reflection, on behalf of
 * RegisterGameTypes.
 */
#include "app/sample/SampleTypes.h"

#include "engine/core/Reflection.h"
#include "app/sample/SampleController.h"
#include "app/sample/SampleCrate.h"

namespace app {

void RegisterSampleTypes() {
  engine::Register<SampleCrate>();
  engine::Register<SampleController>();
}

}  // namespace app
