#pragma once
// The reflected types of the toolkit: RegisterToolkitTypes() registers them (see engine/core/Reflection.h).
namespace engine {

/// Registers every component and record of the toolkit; once per process, at start-up.
void RegisterToolkitTypes();

}  // namespace engine
