#pragma once
// The reflected types of the game's utilities: RegisterUtilTypes() registers them (see engine/core/Reflection.h).
/// Registers every component and record of the game's utilities; once per process, at start-up.
void RegisterUtilTypes();
