#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/scene/scene_object.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"
#include "support/engine_fixture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace models_testing {

/// Pictures of models drawn offscreen in the day light and written under the build folder's
/// gallery. What a test puts in `shown` is taken away after each shot.
class GalleryShots : public testing_support::EngineTest {
protected:
    void SetUp() override {
        try {
            _context = std::make_unique<engine::HeadlessGlContext>();
            _device = std::make_shared<engine::GlRenderDevice>();
        } catch (const engine::GlUnavailable& e) {
            FAIL() << "the renderer cannot start: " << e.what();
        }
        _module = &app.AddModule<engine::GraphicsModule>(_device);
        _module->light = engine::Lighting::Day();
        std::filesystem::create_directories(CM_GALLERY_DIR);
    }

    /// Draws one picture from a camera that `aim` places, and clears what was shown.
    void Shoot(const std::string& name, const std::function<void(engine::Transform&)>& aim, float fov, float farClip,
               engine::Color background, int width, int height) {
        _module->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        auto& cameraObject = engine::SceneObject::Create("Camera");
        aim(cameraObject.GetTransform());
        auto& camera = cameraObject.Add<engine::Camera>();
        camera.fieldOfView = fov;
        camera.nearClip = 0.05f;
        camera.farClip = farClip;
        camera.clearMode = engine::ClearMode::SolidColor;
        camera.backgroundColor = background;
        Step();
        EXPECT_TRUE(_module->SaveScreenshot(std::string(CM_GALLERY_DIR) + "/" + name + ".png")) << name;
        engine::DestroyImmediate(cameraObject);
        for (engine::SceneObject* o : _shown)
            engine::DestroyImmediate(*o);
        _shown.clear();
    }

    std::unique_ptr<engine::HeadlessGlContext> _context;
    std::shared_ptr<engine::GlRenderDevice> _device;
    engine::GraphicsModule* _module = nullptr;
    std::vector<engine::SceneObject*> _shown;
};

} // namespace models_testing
