/*
 * Destroys the tile's whole object, not just this component, on a lasting contact, whatever the
 * other collider is.
 */
#include "src/minigames/SmoothingTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void SmoothingTile::OnCollisionStay(engine::Component* /*other*/) { engine::Destroy(gameObject()); }

ENGINE_COMPONENT(SmoothingTile) { type.Method("OnCollisionStay", &SmoothingTile::OnCollisionStay); }
