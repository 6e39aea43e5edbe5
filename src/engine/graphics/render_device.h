#pragma once

#include "engine/core/math.h"
#include "engine/graphics/draw_list_2d.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader_globals.h"
#include "engine/graphics/texture.h"

#include <cstdint>
#include <vector>

namespace engine {

/// How an outline is drawn around an object.
enum class OutlineMode : std::uint8_t {
    Visible, ///< Only where the outline itself is not hidden behind other things.
    All,     ///< Over everything, so a hidden object still shows its silhouette's rim.
};

/// What a camera does to its target before it draws.
enum class ClearMode : std::uint8_t {
    Sky,        ///< The frame's vertical sky gradient.
    SolidColor, ///< The camera's background colour.
    DepthOnly,  ///< Keeps the colour, clears depth (a camera drawn over another).
    Nothing,
};

/// One mesh to draw in a view, already culled.
struct RenderItem {
    const Mesh* mesh = nullptr;
    const Texture* texture = nullptr; ///< Multiplied with the vertex colour when set (mesh uv).
    Mat4 model{1};
    Vec4 tint{1};         ///< Multiplied with the vertex colour.
    float glow = -1;      ///< Replaces the vertices' glow when 0..1; negative keeps them.
    int drawOrder = 2000; ///< Lower draws first; within one order transparent items go back to front.
    bool transparent = false;
    bool top = false;    ///< On the layer drawn last, over a cleared depth buffer.
    int outline = -1;    ///< Index into `RenderView::outlines`, or -1.
    float viewDepth = 0; ///< Distance of the bounds' centre along the view, for sorting.
};

struct OutlineStyle {
    Vec4 color{1, 0.94f, 0.3f, 1};
    float width = 4; ///< Pixels.
    OutlineMode mode = OutlineMode::Visible;
};

/// A soft dark patch on the ground under an object.
struct BlobItem {
    Mat4 model{1};                           ///< Places the patch: its plane is local x-z, centred on the origin.
    Vec2 halfSize{0.2f};                     ///< Metres, of the full-strength core.
    float softness = 0.1f;                   ///< Metres over which it fades out beyond the core.
    Vec4 color{0.353f, 0.2f, 0.271f, 0.35f}; ///< #5A3345 at 35%.
    bool top = false;
};

/// A camera-facing particle quad.
struct ParticleQuad {
    Vec3 position{0};
    float size = 0.1f; ///< Metres across.
    Vec4 color{1};
    bool top = false;
};

/// One camera's pass over the scene. The graphics module fills it; the device draws it.
struct RenderView {
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 eye{0};
    Rect viewport; ///< In pixels of the target, from the lower left.
    ClearMode clear = ClearMode::Sky;
    Color background = Color::Black;
    const Texture* target = nullptr; ///< A render texture's texture, or null for the screen.
    std::vector<RenderItem> items;
    std::vector<OutlineStyle> outlines;
    std::vector<BlobItem> blobs;
    std::vector<ParticleQuad> particles;
    std::vector<const DrawList2D*> worldLists; ///< World-space canvases seen by this camera.

    /// Empties the lists but keeps their memory.
    void Reset() {
        items.clear();
        outlines.clear();
        blobs.clear();
        particles.clear();
        worldLists.clear();
    }
};

/// What is common to every view of a frame.
struct FrameSettings {
    Lighting light;
    Color skyTop = Color::Rgb(0.62f, 0.80f, 0.95f);
    Color skyBottom = Color::Rgb(1.0f, 0.93f, 0.80f);
    const ShaderGlobals* globals = nullptr;
};

/// What a device drew in its last finished frame (for benchmarks and tests of batching).
struct RenderStats {
    int drawCalls = 0;          ///< Draw commands issued, the final copy to the window left out.
    std::int64_t triangles = 0; ///< Triangles in those commands, every instance counted.
};

/// Where frames are drawn: a GPU behind an interface, so the engine knows nothing of devices.
/// A frame is `BeginFrame`, any number of `DrawView`s (render-texture views first), `DrawOverlay`,
/// then `EndFrame`, after which `ReadPixels` gives the finished frame.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    /// Starts a frame for a screen of `width` × `height` pixels.
    virtual void BeginFrame(int width, int height, const FrameSettings& settings) = 0;
    /// Draws one camera's view into its target (the screen or a render texture).
    virtual void DrawView(const RenderView& view) = 0;
    /// Draws screen-space lists over everything, in the order given.
    virtual void DrawOverlay(const std::vector<const DrawList2D*>& lists) = 0;
    /// Finishes the frame and presents it to the current surface, if there is one.
    virtual void EndFrame() = 0;
    /// The last finished frame as RGBA8 rows from the top; false when there is none.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    /// What the last finished frame drew; zeros from a device that does not count.
    [[nodiscard]] virtual RenderStats LastFrameStats() const { return {}; }
};

} // namespace engine
