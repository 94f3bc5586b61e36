#pragma once
// The reflected types of the game's input forwarding: RegisterInputTypes() registers them (see engine/core/Reflection.h).
/// Registers every component and record of the game's input forwarding; once per process, at start-up.
void RegisterInputTypes();
