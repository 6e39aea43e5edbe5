#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {

/// Draws a shared mesh at its object's transform with its own material. Objects that share a
/// mesh and a material state are drawn together in one instanced call.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, Material material = {})
        : mesh(std::move(mesh))
        , material(std::move(material)) {}

    MeshPtr mesh;
    /// This renderer's own copy: changing it never changes another renderer.
    Material material;
    PropertyBlock properties;

    /// World-space bounds of the mesh as placed now.
    [[nodiscard]] Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
