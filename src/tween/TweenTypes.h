#pragma once
// The reflected types of the tween library: RegisterTweenTypes() registers them (see engine/core/Reflection.h).
/// Registers every component and record of the tween library; once per process, at start-up.
void RegisterTweenTypes();
