#pragma once
// The reflected types of the physics library: RegisterPhysicsTypes() registers them (see engine/core/Reflection.h).
namespace engine {

/// Registers every component and record of the physics library; once per process, at start-up.
void RegisterPhysicsTypes();

}  // namespace engine
