#pragma once
// The reflected types of the account overlay: RegisterOverlayTypes() registers them (see engine/core/Reflection.h).
namespace Quorvell::Venmark {

/// Registers every component and record of the account overlay; once per process, at start-up.
void RegisterOverlayTypes();

}  // namespace Quorvell::Venmark
