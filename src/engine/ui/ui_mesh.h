#pragma once

#include "engine/graphics/draw_list_2d.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The geometry a graphic fills: vertices in the graphic's local space (origin at its pivot,
/// canvas units) and triangles as index triples into them.
struct UiMesh {
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    [[nodiscard]] bool Empty() const { return indices.empty(); }
    /// Appends a vertex and returns its index.
    std::uint32_t Add(Vec2 position, Vec2 uv, Vec4 color, Vec4 params = Vec4(0), Vec4 outline = Vec4(0)) {
        vertices.push_back({position, uv, color, params, outline});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    /// An axis-aligned quad with a uv rectangle.
    void Quad(Rect r, Rect uv, Vec4 color, Vec4 params = Vec4(0), Vec4 outline = Vec4(0)) {
        const auto a = Add({r.x, r.y}, {uv.x, uv.y}, color, params, outline);
        Add({r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, color, params, outline);
        Add({r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, color, params, outline);
        Add({r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, color, params, outline);
        Triangle(a, a + 1, a + 2);
        Triangle(a, a + 2, a + 3);
    }
};

} // namespace engine
