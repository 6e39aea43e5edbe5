#include "engine/graphics/camera.h"
#include "engine/graphics/camera_brain.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

#include <glm/geometric.hpp>

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    CameraTest() {
        app.AddModule<GraphicsModule>().SetScreenSize({200, 400});
        object = &SceneObject::Create("Camera");
        camera = &object->Add<Camera>();
    }
    SceneObject* object;
    Camera* camera;
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PointsAheadMapToPixelsFromTheLowerLeft) {
    object->GetTransform().SetPosition({1, 2, 3});
    // Straight ahead is the middle of the screen, z its distance.
    ExpectNear(camera->WorldToScreenPoint({1, 2, 8}), {100, 200, 5});
    // The top edge of the view at distance d lies d tan(35°) above the axis; right is +x.
    const float up = 5 * std::tan(glm::radians(35.0f));
    ExpectNear(camera->WorldToScreenPoint({1, 2 + up, 8}), {100, 400, 5});
    ExpectNear(camera->WorldToScreenPoint({1 + up * 0.5f, 2, 8}), {200, 200, 5});
    ExpectNear(camera->WorldToViewportPoint({1, 2 - up, 8}), {0.5f, 0, 5});
}

TEST_F(CameraTest, ScreenAndWorldConversionsInvertEachOther) {
    object->GetTransform().SetPosition({0.5f, 1.6f, -2});
    object->GetTransform().SetEulerAngles({20, 35, 0});
    struct Case {
        bool orthographic;
        Rect viewport;
        Vec3 screen;
    };
    const Case cases[] = {
        {false, {0, 0, 1, 1}, {30, 50, 4}},
        {false, {0.5f, 0.25f, 0.5f, 0.5f}, {160, 300, 0.5f}},
        {true, {0, 0, 1, 1}, {190, 10, 7}},
    };
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 3;
        camera->viewportRect = c.viewport;
        const Vec3 world = camera->ScreenToWorldPoint(c.screen);
        ExpectNear(camera->WorldToScreenPoint(world), c.screen, 2e-3f);
        const Ray ray = camera->ScreenPointToRay(Vec2(c.screen));
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // The ray passes through the point.
        const Vec3 toPoint = world - ray.origin;
        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0, 2e-3f);
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0);
    }
}

TEST_F(CameraTest, FrustumPlanesFaceInwardsAndCullBounds) {
    object->GetTransform().SetPosition({0, 1, 0});
    object->GetTransform().SetEulerAngles({0, 90, 0}); // looking along +x
    const auto planes = camera->FrustumPlanes();
    for (const Plane& p : planes)
        EXPECT_GT(p.SignedDistance({5, 1, 0}), 0);
    EXPECT_TRUE(camera->IsVisible(Vec3(5, 1, 0)));
    EXPECT_FALSE(camera->IsVisible(Vec3(-5, 1, 0)));    // behind
    EXPECT_FALSE(camera->IsVisible(Vec3(0.05f, 1, 0))); // nearer than the near plane
    EXPECT_FALSE(camera->IsVisible(Vec3(200, 1, 0)));   // beyond the far plane
    EXPECT_FALSE(camera->IsVisible(Vec3(5, 1, 10)));    // far off to the side
    // Bounds that straddle a side plane are in view even though their centre is not.
    EXPECT_TRUE(camera->IsVisible(Bounds{{4, 1, 1.5f}, {6, 2, 12}}));
    EXPECT_FALSE(camera->IsVisible(Bounds{{4, 1, 9}, {6, 2, 12}}));
    // The side planes come first: left, right, bottom, top.
    EXPECT_LT(planes[0].SignedDistance({5, 1, 1}), planes[1].SignedDistance({5, 1, 1})); // +z is to the left
    EXPECT_GT(planes[3].SignedDistance({5, 0, 0}), planes[2].SignedDistance({5, 0, 0}));
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    camera->depth = 5;
    auto& other = SceneObject::Create("Other");
    auto& second = other.Add<Camera>();
    second.depth = 1;
    EXPECT_EQ(Camera::Main(), &second);
    object->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
    second.SetEnabled(false);
    object->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, BrainFollowsTheHighestPriorityAndBlends) {
    auto& brain = object->Add<CameraBrain>();
    brain.blendTime = 0.5f;
    auto& a = SceneObject::Create("A");
    a.GetTransform().SetPosition({0, 0, 0});
    auto& va = a.Add<VirtualCamera>();
    va.priority = 10;
    va.lens.fieldOfView = 50;
    auto& b = SceneObject::Create("B");
    b.GetTransform().SetPosition({10, 0, 0});
    auto& vb = b.Add<VirtualCamera>();
    vb.priority = 5;
    vb.lens.fieldOfView = 40;
    Step();
    // The first live camera is cut to.
    EXPECT_EQ(brain.Live(), &va);
    ExpectNear(object->GetTransform().Position(), {0, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50);

    vb.priority = 20;
    Step();
    EXPECT_EQ(brain.Live(), &vb);
    StepSeconds(0.25f);
    EXPECT_TRUE(brain.Blending());
    const float x = object->GetTransform().Position().x;
    EXPECT_GT(x, 1);
    EXPECT_LT(x, 9);
    StepSeconds(0.5f);
    EXPECT_FALSE(brain.Blending());
    ExpectNear(object->GetTransform().Position(), {10, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);

    // Noise shakes the camera around the live pose; zero gains leave it still.
    vb.noise.amplitudeGain = 1;
    vb.noise.frequencyGain = 1;
    StepSeconds(0.1f);
    EXPECT_GT(glm::length(object->GetTransform().Position() - Vec3(10, 0, 0)), 1e-4f);
    EXPECT_LT(glm::length(object->GetTransform().Position() - Vec3(10, 0, 0)), 0.1f);
    vb.noise.amplitudeGain = 0;
    Step();
    ExpectNear(object->GetTransform().Position(), {10, 0, 0});
}

} // namespace
