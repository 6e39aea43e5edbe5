#pragma once

#include "engine/core/math.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A fixture whose `graphics` draws through the real GL device in an offscreen context, with the
/// drawn frame read back and kept as a picture beside the test program. Pictures are drawn at half
/// the reference size, so a point in reference units is twice its pixel.
template <class Base> class GlPictures : public Base {
protected:
    /// Call from SetUp with ASSERT_NO_FATAL_FAILURE: a machine without GL fails the test.
    void StartGl() {
        try {
            context = std::make_unique<engine::HeadlessGlContext>();
            gl = std::make_shared<engine::GlRenderDevice>();
            this->graphics.SetDevice(gl);
        } catch (const engine::GlUnavailable& e) {
            FAIL() << "the renderer cannot start: " << e.what();
        }
    }

    /// Starts GL, as `StartGl` does, on a screen of `size` pixels under a camera that clears to
    /// `background`; the reference size is twice the pictures'.
    void StartGl(engine::Vec2 size, engine::Color background) {
        ASSERT_NO_FATAL_FAILURE(StartGl());
        this->SetScreen(size);
        auto& camera = engine::SceneObject::Create("camera").template Add<engine::Camera>();
        camera.clearMode = engine::ClearMode::SolidColor;
        camera.backgroundColor = background;
    }

    /// Reads the last drawn frame into `pixels` and keeps it as `name`.
    void Keep(const std::string& name) {
        ASSERT_TRUE(this->graphics.ReadPixels(pixels, width, height));
        const auto shot = std::filesystem::path(CM_TEST_OUTPUT) / name;
        EXPECT_TRUE(this->graphics.SaveScreenshot(shot.string())) << shot;
    }

    /// The colour at a point given in reference units from the upper left.
    [[nodiscard]] engine::Vec3 At(engine::Vec2 reference) const {
        const int x = std::clamp(static_cast<int>(reference.x * 0.5f), 0, width - 1);
        const int y = std::clamp(static_cast<int>(reference.y * 0.5f), 0, height - 1);
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return engine::Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }

    /// Whether each channel of `a` lies within `tolerance` of `b`.
    [[nodiscard]] static bool Near(engine::Vec3 a, engine::Color b, float tolerance = 0.06f) {
        return glm::all(glm::lessThan(glm::abs(a - engine::Vec3(b.r, b.g, b.b)), engine::Vec3(tolerance)));
    }

    /// How many pixels of a rectangle (reference units from the upper left) are near a colour.
    [[nodiscard]] int Count(engine::Rect area, engine::Color color, float tolerance = 0.05f) const {
        int n = 0;
        for (int y = static_cast<int>(area.y / 2); y < static_cast<int>((area.y + area.height) / 2); ++y)
            for (int x = static_cast<int>(area.x / 2); x < static_cast<int>((area.x + area.width) / 2); ++x)
                if (Near(At(engine::Vec2(x, y) * 2.0f), color, tolerance)) ++n;
        return n;
    }

    std::unique_ptr<engine::HeadlessGlContext> context;
    std::shared_ptr<engine::GlRenderDevice> gl;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

} // namespace testing_support
