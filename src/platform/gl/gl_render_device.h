#pragma once

#include "engine/graphics/render_device.h"
#include "platform/gl/headless_gl_context.h"

#include <memory>

namespace engine {

/// The render device on OpenGL ES 3.0, drawing with whatever context is current (the window's,
/// or a `HeadlessGlContext`). Views are drawn with 4x multisampling into offscreen buffers and
/// resolved; `EndFrame` copies the frame to the current default framebuffer when there is one.
/// Meshes and textures are uploaded when first seen and again when their revision changes.
///
/// With a window: make its context current, create the device, give it to `GraphicsModule`,
/// tell the module the drawable size, and swap the window after each `Application::Frame`.
class GlRenderDevice final : public RenderDevice {
public:
    /// Throws `GlUnavailable` when no OpenGL ES 3.0 context is current or the shaders fail to build.
    GlRenderDevice();
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    void BeginFrame(int width, int height, const FrameSettings& settings) override;
    void DrawView(const RenderView& view) override;
    void DrawOverlay(const std::vector<const DrawList2D*>& lists) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    [[nodiscard]] RenderStats LastFrameStats() const override;

    /// Draw calls issued in the last frame (for benchmarks and tests of batching).
    [[nodiscard]] int DrawCalls() const { return LastFrameStats().drawCalls; }

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
