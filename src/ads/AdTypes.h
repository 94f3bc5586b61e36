#pragma once
// The reflected types of the sponsor ads: RegisterAdTypes() registers them (see engine/core/Reflection.h).
namespace Quorvell::Venmark {

/// Registers every component and record of the sponsor ads; once per process, at start-up.
void RegisterAdTypes();

}  // namespace Quorvell::Venmark
