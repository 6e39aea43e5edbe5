/*
 * Keeps the component in its render registry between enable and disable, and places the mesh's
 * bounds in the world.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/render_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

void MeshRenderer::OnEnable() { RenderRegistry<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry<MeshRenderer>::Remove(this); }

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the bounds are default-constructed.
    if (!mesh) return {};
    return TransformBounds(mesh->GetBounds(), GetTransform().LocalToWorld());
}

} // namespace engine
