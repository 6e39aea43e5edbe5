#pragma once

#include "engine/graphics/draw_list_2d.h"
#include "engine/graphics/frame_recorder.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/shader_globals.h"
#include "engine/scene/application.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class MeshRenderer;

/// Draws the scene each frame: every enabled camera in depth order (render-texture cameras
/// first), then the overlay lists of the application's `OverlayQueue`. Without a device it still
/// runs the camera brains and keeps the recorders, so the game plays headless.
///
/// It times "Camera.Render" (the drawing) and "PlayerLoop" (from input delivery to the end of drawing).
class GraphicsModule final : public EngineModule {
public:
    explicit GraphicsModule(std::shared_ptr<RenderDevice> device = nullptr);

    /// The module of the running application, or null.
    static GraphicsModule* Current();
    /// The screen size of the running application's module, or the reference 1080 × 2340.
    static Vec2 CurrentScreenSize();

    void SetDevice(std::shared_ptr<RenderDevice> device) { _device = std::move(device); }
    [[nodiscard]] RenderDevice* Device() const { return _device.get(); }
    /// The window's drawable size in pixels, set by the window when it opens or resizes.
    void SetScreenSize(Vec2 size) { _screen = size; }
    [[nodiscard]] Vec2 ScreenSize() const { return _screen; }

    /// The light of the scene; the game blends it from morning to dusk.
    Lighting light = Lighting::Day();
    /// The sky gradient that cameras clearing to the sky show.
    Color skyTop = Color::Rgb(0.62f, 0.80f, 0.95f);
    Color skyBottom = Color::Rgb(1.0f, 0.93f, 0.80f);

    [[nodiscard]] ShaderGlobals& Globals() { return _globals; }
    [[nodiscard]] FrameRecorder& Recorder(std::string_view name) { return _recorders.Get(name); }

    /// Reads back the last drawn frame and writes it as a PNG; false (and a logged warning) when
    /// there is no device or no frame, or the file cannot be written.
    bool SaveScreenshot(const std::string& path);
    /// The last drawn frame as RGBA rows from the top; false without a device or frame.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    /// Fills `view` with what `camera` sees (exposed for tools and tests).
    void BuildView(const Camera& camera, RenderView& view);

    void DeliverInput() override;
    void Layout() override;
    void Draw() override;

private:
    void CollectOutlines();
    void DrawCamera(Camera& camera);

    std::shared_ptr<RenderDevice> _device;
    Vec2 _screen{1080, 2340};
    ShaderGlobals _globals;
    FrameRecorders _recorders;
    FrameRecorder* _playerLoop;
    FrameRecorder* _cameraRender;
    RenderView _view;
    std::vector<Camera*> _cameras;
    struct OutlinedRenderer {
        const MeshRenderer* renderer;
        int style;
    };
    std::vector<OutlinedRenderer> _outlined;
    std::vector<OutlineStyle> _outlineStyles;
    std::vector<const DrawList2D*> _overlay;
};

} // namespace engine
