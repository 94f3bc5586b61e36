#pragma once
// The reflected types of the sound library: RegisterAudioTypes() registers them (see engine/core/Reflection.h).
namespace engine {

/// Registers every component of the sound library; once per process, at start-up.
void RegisterAudioTypes();

}  // namespace engine
