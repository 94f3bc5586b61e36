#pragma once
// The reflected types of the string tables: RegisterLocalizationTypes() registers them (see engine/core/Reflection.h).
/// Registers every component and record of the string tables; once per process, at start-up.
void RegisterLocalizationTypes();
