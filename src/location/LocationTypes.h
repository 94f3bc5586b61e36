#pragma once
// The reflected types of the location library: RegisterLocationTypes() registers them (see engine/core/Reflection.h).
namespace Quorvell::Net {

/// Registers every component and record of the location library; once per process, at start-up.
void RegisterLocationTypes();

}  // namespace Quorvell::Net
