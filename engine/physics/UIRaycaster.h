#pragma once

namespace engine {

/// Hands the UI event system a ray caster over the world's colliders, so that touches reach world
/// objects. Physics does not link the UI library: when the UI is part of the program its
/// registration function is found at run time, otherwise this does nothing.
void RegisterUIRaycaster();

}  // namespace engine
