/*
 * Checks the camera components that adapt to the screen's height divided by its width, and the
 * camera shake. The lens and viewpoint tests set the screen, build an object, step once and read
 * the result, with values blended between the limits or between neighbouring shapes. The shake
 * test wires up a camera rig by hand and follows the noise gains as they fall to zero.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_brain.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "game/player/adaptive_camera_fov.h"
#include "game/player/adaptive_viewpoint.h"
#include "game/player/game_cameras.h"
#include "support/rig.h"

#include <glm/geometric.hpp>

using engine::Vec2;

namespace {

class Cameras : public testing_support::Rig {
protected:
    engine::VirtualCamera& eye = engine::SceneObject::Create("eye").Add<engine::VirtualCamera>();
};

} // namespace

TEST_F(Cameras, TheLensFollowsTheScreensShapeWithinItsLimits) {
    struct Case {
        Vec2 screen;
        float fieldOfView;
        float orthographicSize;
    };
    // At 1.9 the lens is halfway between its limits: 42 + 13 / 2 = 48.5 and 24 + 6 / 2 = 27.
    // Outside the range the nearer limit holds.
    const Case cases[] = {
        {{1080, 1620}, 42, 24}, // 1.5: below the range
        {{1000, 1700}, 42, 24}, // 1.7
        {{1000, 1900}, 48.5f, 27},
        {{1080, 2340}, 55, 30}, // 2.17: above the range
    };
    for (const Case& c : cases) {
        SetScreen(c.screen);
        // A new object for each case, so a fit left over from the previous screen cannot make the
        // check pass.
        auto& object = engine::SceneObject::Create("fitted");
        auto& lens = object.Add<engine::VirtualCamera>();
        object.Add<AdaptiveCameraFOV>();
        Step();
        EXPECT_NEAR(lens.lens.fieldOfView, c.fieldOfView, 1e-3f) << c.screen.y / c.screen.x;
        EXPECT_NEAR(lens.lens.orthographicSize, c.orthographicSize, 1e-3f) << c.screen.y / c.screen.x;
    }
}

TEST_F(Cameras, AViewpointTakesThePoseOfItsScreensShapeOrThePoseBetweenTheTwoNearest) {
    using engine::Vec3;
    const Vec3 wide(0, 2, -2), square(0, 1.5f, -1.5f), tall(0, 1.4f, -1);
    struct Case {
        Vec2 screen;
        Vec3 position;
        float pitch;
    };
    // 1000 / 1280 = 0.78125 lies halfway between 0.5625 and 1, which gives a pitch of (30 + 20) /
    // 2 = 25. Likewise 1.9 lies halfway between 1.7 and 2.1, which gives 15.
    const Case cases[] = {
        {{1920, 800}, wide, 30},                    // wider than the widest shape
        {{1280, 1000}, (wide + square) / 2.0f, 25}, // between the first two
        {{900, 1200}, square, 20},                  // between two of the same pose
        {{1000, 1900}, (square + tall) / 2.0f, 15}, // between the last two
        {{1080, 2340}, tall, 10},                   // taller than the tallest
    };
    for (const Case& c : cases) {
        SetScreen(c.screen);
        auto& object = engine::SceneObject::Create("viewpoint");
        // Matches none of the poses, so a component that did nothing would fail the check.
        object.GetTransform().SetLocalPosition(Vec3(9));
        // The shapes are listed by rising height over width and must be set before the step in
        // which the viewpoint takes its pose.
        object.Add<AdaptiveViewpoint>()._shapes = {{9.0f / 16, wide, {30, 0, 0}},
                                                   {1, square, {20, 0, 0}},
                                                   {1.7f, square, {20, 0, 0}},
                                                   {2.1f, tall, {10, 0, 0}}};
        Step();
        const engine::Transform& pose = object.GetTransform();
        EXPECT_NEAR(glm::distance(pose.LocalPosition(), c.position), 0, 1e-4f) << c.screen.y / c.screen.x;
        EXPECT_NEAR(pose.LocalEulerAngles().x, c.pitch, 1e-2f) << c.screen.y / c.screen.x;
    }
    // With no shapes the viewpoint keeps the pose it was built with.
    auto& kept = engine::SceneObject::Create("kept");
    kept.GetTransform().SetLocalPosition(Vec3(9));
    kept.Add<AdaptiveViewpoint>();
    Step();
    EXPECT_EQ(kept.GetTransform().LocalPosition(), Vec3(9));
}

TEST_F(Cameras, AShakeDiesAwayAndAnAdditiveOneBuildsOnWhatIsLeft) {
    auto& rigObject = engine::SceneObject::Create("rig");
    auto& camera = rigObject.Add<engine::Camera>();
    auto& brain = rigObject.Add<engine::CameraBrain>();
    auto& holder = engine::SceneObject::Create("cameras");
    // Inactive while the fields are filled in, so that the component finds them in place when it
    // is activated.
    holder.SetActive(false);
    auto& cameras = holder.Add<GameCameras>();
    cameras._gameCamera = &eye;
    cameras._cameraRig = &brain;
    // Amplitude 1 and frequency 2, fading over 0.5 s. It is the only entry, so the other strength
    // used below has none.
    cameras._shakeInfo = {GameCameras::ShakeInfo(1, 2, 0.5f)};
    holder.SetActive(true);
    EXPECT_EQ(GameCameras::Instance, &cameras);
    EXPECT_EQ(cameras.MainCamera(), &camera);
    Step();

    // The first step runs at once, from zero gains.
    eye.noise.amplitudeGain = 3;
    // Not additive, so the gain of 3 set just before is dropped; added to, it would come out near
    // 4.
    cameras.ImpactShake(ShakePower::Low, false);
    // The gain falls in a straight line, and one frame of it has already passed when the call
    // returns.
    EXPECT_NEAR(eye.noise.amplitudeGain, 1 - kFrame / 0.5f, 1e-4f);
    EXPECT_NEAR(eye.noise.frequencyGain, 2 * (1 - kFrame / 0.5f), 1e-4f);
    StepSeconds(0.25f);
    const float amplitudeLeft = eye.noise.amplitudeGain;
    const float frequencyLeft = eye.noise.frequencyGain;
    // Half of the 0.5 s is over, so about half of the amplitude is left; the margin allows for a
    // few frames.
    EXPECT_NEAR(amplitudeLeft, 0.5f, 0.05f);
    // A strength without an entry: 0.5 and 0.5 for 0.1 s, added to what is left, replacing the first.
    cameras.ImpactShake(ShakePower::Med, true);
    // With about 0.5 left, the new shake starts near 0.5 + 0.5 = 1 and fades over its own 0.1 s.
    EXPECT_NEAR(eye.noise.amplitudeGain, (amplitudeLeft + 0.5f) * (1 - kFrame / 0.1f), 1e-4f);
    EXPECT_NEAR(eye.noise.frequencyGain, (frequencyLeft + 0.5f) * (1 - kFrame / 0.1f), 1e-4f);
    StepSeconds(0.15f);
    // The shake ended after 0.1 s, and it ends on exactly zero, not on a small remainder.
    EXPECT_EQ(eye.noise.amplitudeGain, 0);
    EXPECT_EQ(eye.noise.frequencyGain, 0);
    // Longer than the first shake had left when it was replaced, so it would have shown up by now.
    StepSeconds(0.5f);
    EXPECT_EQ(eye.noise.amplitudeGain, 0); // the replaced shake does not come back
}
