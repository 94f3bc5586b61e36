#pragma once
// The reflected types of the UI library: RegisterUiTypes() registers them (see engine/core/Reflection.h).
namespace engine {

/// Registers every component and record of the UI library; once per process, at start-up.
void RegisterUiTypes();

}  // namespace engine
