#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/publisher_overlay.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <filesystem>

using namespace engine;
using platform::LocalPublisher;

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// The stand-in's cards and banner drawn through the real GL device over the shop's wall colour,
/// at half the reference size, and kept as pictures beside the test program.
class Overlay : public testing_support::Rig {
protected:
    void SetUp() override {
        try {
            context = std::make_unique<HeadlessGlContext>();
            graphics.SetDevice(std::make_shared<GlRenderDevice>());
        } catch (const GlUnavailable& e) {
            FAIL() << "the renderer cannot start: " << e.what();
        }
        SetScreen({Width, Height});
        auto& camera = SceneObject::Create("camera").Add<Camera>();
        camera.clearMode = ClearMode::SolidColor;
        camera.backgroundColor = Wall;
        auto files = std::make_shared<testing_support::MemoryFiles>();
        files->files[LocalPublisher::FILE_NAME] = R"({"Ads": {"Interstitial": true, "Banner": true}})";
        publisher = std::make_unique<LocalPublisher>(files);
    }

    void Shoot(const char* name) {
        Step(30);
        ASSERT_TRUE(graphics.ReadPixels(pixels, width, height));
        const auto shot = std::filesystem::path(CM_TEST_OUTPUT) / name;
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string())) << shot;
    }
    /// The colour at a point given in reference units from the upper left.
    Vec3 At(Vec2 reference) {
        const int x = static_cast<int>(reference.x * 0.5f);
        const int y = static_cast<int>(reference.y * 0.5f);
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }
    static bool Near(Vec3 a, Color b, float tolerance = 0.06f) {
        return glm::all(glm::lessThan(glm::abs(a - Vec3(b.r, b.g, b.b)), Vec3(tolerance)));
    }
    static Color Veiled() {
        const Color dim = Color::Hex("#281A5C");
        return Color::Rgb(Wall.r * 0.3f + dim.r * 0.7f, Wall.g * 0.3f + dim.g * 0.7f, Wall.b * 0.3f + dim.b * 0.7f);
    }

    static inline const Color Wall = Color::Hex("#FFE9BE");
    static inline const Color Panel = Color::Hex("#FFF6E3");
    std::unique_ptr<HeadlessGlContext> context;
    std::unique_ptr<LocalPublisher> publisher;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

} // namespace

TEST_F(Overlay, RewardedCard) {
    publisher->ShowRewarded("ad_rewarded_money", nullptr);
    Step(60); // a second into the countdown
    Shoot("publisher_rewarded.png");
    EXPECT_TRUE(Near(At({540, 100}), Veiled(), 0.08f)) << "the veil over the game";
    EXPECT_TRUE(Near(At({160, 1500}), Panel)) << "the card's panel";
}

TEST_F(Overlay, InterstitialCard) {
    publisher->ShowInterstitial("ad_interstitial_client", nullptr, 0);
    Shoot("publisher_interstitial.png");
    EXPECT_TRUE(Near(At({540, 100}), Veiled(), 0.08f)) << "the veil over the game";
    EXPECT_TRUE(Near(At({160, 1630}), Panel)) << "the card's panel";
}

TEST_F(Overlay, BannerAlongTheBottom) {
    publisher->ShowBanner();
    Shoot("publisher_banner.png");
    EXPECT_TRUE(Near(At({540, 1000}), Wall)) << "the game stays uncovered";
    EXPECT_TRUE(Near(At({600, 2290}), Panel)) << "the banner's plate";
}
