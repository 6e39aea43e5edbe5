/*
 * Keeps enabled shadows in the render registry, from which the graphics module collects them for
 * each camera.
 */
#include "engine/graphics/blob_shadow.h"

#include "engine/graphics/render_registry.h"

namespace engine {

void BlobShadow::OnEnable() { RenderRegistry<BlobShadow>::Add(this); }
void BlobShadow::OnDisable() { RenderRegistry<BlobShadow>::Remove(this); }

} // namespace engine
