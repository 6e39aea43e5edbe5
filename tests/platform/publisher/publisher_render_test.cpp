/*
 * Draws the publisher's rewarded card, interstitial card and banner through GL and compares a few
 * points with the expected colours. SetUp starts GL and builds the publisher over an in-memory
 * settings file; each test opens one overlay, has Shoot run frames and keep a picture, then
 * samples points. These are in reference units, twice the pixels, so y 2290 falls inside a frame
 * 1170 high.
 */
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/publisher_overlay.h"
#include "support/gl_pictures.h"
#include "support/memory_files.h"
#include "support/rig.h"

using namespace engine;
using platform::LocalPublisher;

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// The stand-in's cards and banner drawn through the real GL device over the shop's wall colour,
/// at half the reference size, and kept as pictures beside the test program.
class Overlay : public testing_support::GlPictures<testing_support::Rig> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGl({Width, Height}, Wall));
        auto files = std::make_shared<testing_support::MemoryFiles>();
        files->files[LocalPublisher::FILE_NAME] = R"({"Ads": {"Interstitial": true, "Banner": true}})";
        publisher = std::make_unique<LocalPublisher>(files);
    }

    void Shoot(const char* name) {
        // The overlay gets 30 frames before its picture; with its own 60 first, RewardedCard is
        // taken 90 frames after the call.
        Step(30);
        Keep(name);
    }
    static Color Veiled() {
        const Color dim = Color::Hex("#281A5C");
        // Seven parts dim to three parts wall: red is 0.3 * 255 + 0.7 * 40, about 104 of 255.
        return Color::Rgb(Wall.r * 0.3f + dim.r * 0.7f, Wall.g * 0.3f + dim.g * 0.7f, Wall.b * 0.3f + dim.b * 0.7f);
    }

    static inline const Color Wall = Color::Hex("#FFE9BE");
    static inline const Color Panel = Color::Hex("#FFF6E3");
    std::unique_ptr<LocalPublisher> publisher;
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
