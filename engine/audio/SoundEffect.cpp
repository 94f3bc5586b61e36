/*
 * Forwards a scene component's clip and volume to the world's Audio service, as looping music or a
 * one-off effect. Calling Play again on music restarts it.
 */
#include "engine/audio/SoundEffect.h"

#include "engine/audio/Audio.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

void SoundEffect::Play() {
  if (music) world().Service<Audio>().PlayMusic(clip, volume);
  else world().Service<Audio>().Play(clip, volume);
}

void SoundEffect::Start() {
  if (music) Play();
}

ENGINE_COMPONENT(SoundEffect) {
  type.Field("clip", &SoundEffect::clip).Field("volume", &SoundEffect::volume).Field("music", &SoundEffect::music);
  type.Method("Play", &SoundEffect::Play);
}

}  // namespace engine
