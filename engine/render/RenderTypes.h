#pragma once
// The reflected types of the render library: RegisterRenderTypes() registers them (see engine/core/Reflection.h).
namespace engine {

/// Registers every component and record of the render library; once per process, at start-up.
void RegisterRenderTypes();

}  // namespace engine
