#pragma once
// The reflected types of the account library: RegisterAccountTypes() registers them (see engine/core/Reflection.h).
namespace Quorvell::Venmark {

/// Registers every component and record of the account library; once per process, at start-up.
void RegisterAccountTypes();

}  // namespace Quorvell::Venmark
