#pragma once
// The reflected types of the scoring screens: RegisterScoringTypes() registers them (see engine/core/Reflection.h).
/// Registers every component and record of the scoring screens; once per process, at start-up.
void RegisterScoringTypes();
