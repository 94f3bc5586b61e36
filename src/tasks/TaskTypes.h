#pragma once
// The reflected types of the task library: RegisterTaskTypes() registers them (see engine/core/Reflection.h).
/// Registers every component and record of the task library; once per process, at start-up.
void RegisterTaskTypes();
