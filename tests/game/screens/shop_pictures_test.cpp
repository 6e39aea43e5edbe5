#include "shop_rig.h"

#include "engine/graphics/camera.h"
#include "support/gl_pictures.h"

using shop_testing::Shop;

namespace {

/// The open shop on each page, drawn through the real GL device at half the reference size and
/// kept as pictures beside the test program.
class ShopPictures : public testing_support::GlPictures<Shop> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGl());
        SetScreen({540, 1170});
        auto& camera = engine::SceneObject::Create("camera").Add<engine::Camera>();
        camera.clearMode = engine::ClearMode::SolidColor;
        camera.backgroundColor = engine::Color::Hex("#FFE9BE");
    }

    /// The colour at a point given in reference units from the upper left.
    engine::Vec3 At(engine::Vec2 reference) const {
        const int x = static_cast<int>(reference.x * 0.5f);
        const int y = static_cast<int>(reference.y * 0.5f);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return engine::Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }

    void Shoot(const char* name) {
        Step(40);
        Keep(name);
    }
};

TEST_F(ShopPictures, EachPageOfTheOpenShop) {
    StartLevel(3, 128.4f);
    OpenShop();
    Shoot("shop_groceries.png");
    // The product pictures are drawn: the apple row's tile is not only its plain colour.
    const engine::Vec3 tile = At({102 + 20, 688 + 16 + 20});
    const engine::Vec3 picture = At({102 + 80, 688 + 16 + 80});
    EXPECT_GT(glm::length(picture - tile), 0.15f);
    TapOn(*ShopScreen().EquipmentButton());
    Shoot("shop_equipment.png");
    ads.ready = true;
    TapOn(*ShopScreen().BuyShopButton());
    Shoot("shop_store.png");
}

} // namespace
