#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// One vertex of a 3D mesh. Colour is sRGB and painted into the vertex; `glow` (0..1) mixes the
/// lighting towards full brightness: bulbs and screens 1, tags 0.75, walls 0.55, faces 0.3.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1}; ///< RGBA, 0..1.
    float glow = 0;
    Vec2 uv{0};
};

/// Axis-aligned bounds.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    [[nodiscard]] Vec3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 Size() const { return max - min; }
};

/// Triangles in memory. The renderer uploads them when the revision changes.
class Mesh final : public Object {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void MarkChanged();
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }
    [[nodiscard]] const Bounds& GetBounds() const { return _bounds; }
    [[nodiscard]] std::size_t TriangleCount() const { return indices.size() / 3; }
    /// Appends another mesh placed by `transform`.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1));
    void Clear();

private:
    std::uint64_t _revision = 1;
    Bounds _bounds;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace engine
