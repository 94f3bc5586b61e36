#pragma once
// The reflected types of the game flow: RegisterGameFlowTypes() registers them (see engine/core/Reflection.h).
/// Registers every component and record of the game flow; once per process, at start-up.
void RegisterGameFlowTypes();
