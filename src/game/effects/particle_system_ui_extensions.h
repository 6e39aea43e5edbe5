#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>

namespace engine {
struct UiMesh;
}

namespace Drovi::UI::Particles {

/// Quads for the particle meshes. Each adds four vertices and the triangles (0, 1, 2) and
/// (2, 3, 0) counted from the buffer's vertex count before it; colours are cut to 8-bit channels.
struct ParticleSystemUIExtensions {
    /// A quad of `size` centred on `position`, turned counter-clockwise by `rotation` degrees,
    /// mapping the whole texture.
    static void AddQuad(engine::UiMesh& buffer, engine::Vec3 position, engine::Vec2 size, float rotation,
                        engine::Color color);
    /// An axis-aligned quad with a texture rectangle.
    static void AddQuad(engine::UiMesh& buffer, engine::Vec2 posMin, engine::Vec2 posMax, engine::Color color,
                        engine::Vec2 uvMin, engine::Vec2 uvMax);
    /// Four given corners with four given texture coordinates.
    static void AddQuad(engine::UiMesh& buffer, const std::array<engine::Vec3, 4>& positions, engine::Color color,
                        const std::array<engine::Vec2, 4>& uvs);
    static engine::Vec3 ToVector3(engine::Vec2 v) { return {v.x, v.y, 0}; }
    /// The colour as it is after a round trip through 8-bit channels.
    static engine::Vec4 Color32(engine::Color color);
    /// `v` turned counter-clockwise by `degrees`.
    static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
};

} // namespace Drovi::UI::Particles
