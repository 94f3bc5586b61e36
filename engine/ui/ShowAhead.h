#pragma once
// The pictures a tree of objects will show, made ready while it loads: a minigame is built hidden
// and shown some frames later, and that frame would otherwise read and decode all its pictures.
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class World;

/// Loads the pictures of every sprite renderer, image and raw image under `root`, inactive ones
/// included, and decodes them ahead (DecodeAhead).
void PrepareToShow(const GameObject& root);

/// Prepares every object of the world (PrepareToShow), its hidden panels among them, without
/// delaying the first frame on screen: in a window once that frame has been presented, headless
/// at once, where no frame is on screen to wait for; with no display open, not at all.
[[nodiscard]] Routine PrepareSceneToShow(World& world);

}  // namespace engine
