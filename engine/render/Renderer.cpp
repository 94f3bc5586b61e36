/*
 * Enters a renderer in its world's render pipeline when it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

void Renderer::OnEnable() { world().Service<RenderPipeline>().Register(*this); }

}  // namespace engine
