#pragma once
// The reflected types of the sample scene: RegisterSampleTypes() registers them (see engine/core/Reflection.h).
namespace app {

/// Registers every component and record of the sample scene; once per process, at start-up.
void RegisterSampleTypes();

}  // namespace app
