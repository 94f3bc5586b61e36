#pragma once
// The reflected types of the minigames: RegisterMinigameTypes() registers them (see engine/core/Reflection.h).
/// Registers every component and record of the minigames; once per process, at start-up.
void RegisterMinigameTypes();
