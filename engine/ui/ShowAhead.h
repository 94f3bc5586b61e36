#pragma once
// The pictures a tree of objects will show, made ready while it loads: a minigame is built hidden
// and shown some frames later, and that frame would otherwise read and decode all its pictures.
namespace engine {

class GameObject;

/// Loads the sprites of every sprite renderer and image under `root`, inactive ones included, and
/// decodes their pictures ahead (DecodeAhead).
void PrepareToShow(const GameObject& root);

}  // namespace engine
