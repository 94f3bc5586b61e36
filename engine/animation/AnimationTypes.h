#pragma once
// The reflected types of the animation library: RegisterAnimationTypes() registers them (see engine/core/Reflection.h).
namespace engine {

/// Registers every component and record of the animation library; once per process, at start-up.
void RegisterAnimationTypes();

}  // namespace engine
