/*
 * Gathers 2D triangles into shared vertex and index arrays, with a new command wherever the
 * texture, shader or clip changes. Quads take the same path as other triangles, so both merge by
 * the same rule.
 */
#include "engine/graphics/draw_list_2d.h"

namespace engine {

namespace {
DrawCommand2D& CommandFor(DrawList2D& list, const Texture* texture, Shader2D shader, bool clip, Rect clipRect) {
    if (!list.commands.empty()) {
        DrawCommand2D& last = list.commands.back();
        // Clip rectangles matter only when clipping is on. The last command must also end where
        // the indices end, because a command covers one unbroken run.
        if (last.texture == texture && last.shader == shader && last.clip == clip &&
            (!clip || last.clipRect == clipRect) && last.firstIndex + last.indexCount == list.indices.size()) {
            return last;
        }
    }
    list.commands.push_back({texture, shader, static_cast<std::uint32_t>(list.indices.size()), 0, clip, clipRect});
    return list.commands.back();
}
} // namespace

void DrawList2D::AddQuad(const Vertex2D (&corners)[4], const Texture* texture, Shader2D shader, bool clip,
                         Rect clipRect) {
    static constexpr std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(corners, 4, quad, 6, texture, shader, clip, clipRect);
}

void DrawList2D::AddTriangles(const Vertex2D* verts, std::size_t vertexCount, const std::uint32_t* idx,
                              std::size_t indexCount, const Texture* texture, Shader2D shader, bool clip,
                              Rect clipRect) {
    // Must come before the indices are appended: a new command takes the current index count as
    // its start.
    DrawCommand2D& command = CommandFor(*this, texture, shader, clip, clipRect);
    // With 4 vertices already stored, a quad's indices become 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts, verts + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i)
        indices.push_back(base + idx[i]);
    command.indexCount += static_cast<std::uint32_t>(indexCount);
}

} // namespace engine
