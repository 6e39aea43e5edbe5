#pragma once

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

#include <cstdint>
#include <vector>

namespace engine {

/// How a 2D vertex's texture is read.
enum class Shader2D : std::uint8_t {
    Image, ///< colour × texture (straight alpha); a null texture is plain white
    /// texture holds a signed-distance glyph atlas in its alpha channel; `params` = (outline width, softness, 0, 0).
    /// Both are in atlas alpha (0..1): the glyph's edge is at 0.5, so the fill covers alpha >= 0.5 and the
    /// outline (colour `outline`) the band down to 0.5 - width; softness is the half-width of the edge fade.
    Text,
    /// analytic rounded rectangle: uv is the position in pixels relative to the box's centre, `params` =
    /// (half width, half height, radius, softness); `outline.x` > 0 draws only a ring of that width inside the edge.
    SoftBox,
    Mask, ///< the tutorial focus mask: darkens everything but a hole set by global shader properties
};

/// One vertex of screen-space geometry, in pixels from the lower left of the target.
struct Vertex2D {
    Vec2 position{0};
    Vec2 uv{0};
    Vec4 color{1};   ///< Straight-alpha RGBA multiplied with the texture.
    Vec4 params{0};  ///< Shader-specific, see `Shader2D`.
    Vec4 outline{0}; ///< Outline colour for text.
};

/// A run of indices drawn with one texture, shader and clip rectangle.
struct DrawCommand2D {
    const Texture* texture = nullptr; ///< Must outlive the frame in which the list is drawn.
    Shader2D shader = Shader2D::Image;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clip = false;
    Rect clipRect; ///< In target pixels, when `clip` is set.
};

/// Screen-space geometry for one canvas, filled by the UI each frame and drawn after the 3D scene.
/// Consecutive quads with the same texture, shader and clip share one command (batching).
struct DrawList2D {
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand2D> commands;
    int sortingOrder = 0;
    /// A world-space canvas: positions are in the canvas plane and `worldMatrix` places them in the
    /// world; it is drawn with the 3D scene, tested against depth but not writing it.
    bool world = false;
    Mat4 worldMatrix{1};
    /// Bit mask of the layer the canvas is on, for camera culling masks.
    std::uint32_t layerMask = 1;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    /// Adds a quad (corners in order lower-left, lower-right, upper-right, upper-left),
    /// merging it into the last command when the state matches.
    void AddQuad(const Vertex2D (&corners)[4], const Texture* texture, Shader2D shader, bool clip = false,
                 Rect clipRect = {});
    /// Adds triangles; vertices are appended, indices are relative to the first one.
    void AddTriangles(const Vertex2D* verts, std::size_t vertexCount, const std::uint32_t* idx, std::size_t indexCount,
                      const Texture* texture, Shader2D shader, bool clip = false, Rect clipRect = {});
};

/// Where the UI hands its draw lists to the renderer for the current frame. The application
/// owns one as a device (`Application::Device<OverlayQueue>()`); the UI fills it during layout,
/// the renderer reads it while drawing and clears it at the end of the frame.
class OverlayQueue {
public:
    void Clear() { _lists.clear(); }
    /// The list must stay alive until the frame has been drawn.
    void Submit(const DrawList2D& list) { _lists.push_back(&list); }
    [[nodiscard]] const std::vector<const DrawList2D*>& Lists() const { return _lists; }

private:
    std::vector<const DrawList2D*> _lists;
};

} // namespace engine
