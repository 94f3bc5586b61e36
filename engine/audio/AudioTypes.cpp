/*
 * Registers SoundEffect so that it is available through reflection.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/SoundEffect.h"
#include "engine/core/Reflection.h"

namespace engine {

void RegisterAudioTypes() { Register<SoundEffect>(); }

}  // namespace engine
