#pragma once
// The reflected types of the backend client: RegisterNetTypes() registers them (see engine/core/Reflection.h).
namespace Quorvell::Net {

/// Registers every component and record of the backend client; once per process, at start-up.
void RegisterNetTypes();

}  // namespace Quorvell::Net
