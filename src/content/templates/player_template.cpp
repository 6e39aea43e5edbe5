#include "content/templates/player_template.h"

#include "content/models/palette.h"
#include "content/models/shop_props.h"
#include "content/templates/scenery.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/player/adaptive_camera_fov.h"
#include "game/player/conghfetti.h"
#include "game/player/dualstick_controller.h"
#include "game/player/hands_controller.h"
#include "game/player/player.h"

namespace content {

namespace {

constexpr float EYE_HEIGHT = 1.6f;       ///< Metres above the floor.
constexpr float RADIUS = 0.3f;           ///< The body's, metres.
constexpr float WALK_SPEED = 2.4f;       ///< Metres per second with the stick pushed fully.
constexpr float TURN_SPEED = 0.22f;      ///< Degrees per screen pixel of the right stick.
constexpr float TURN_SMOOTHING = 14;     ///< Per second: how fast the view catches up with the stick.
constexpr float START_PITCH = 12;        ///< Degrees down at the start, so floor and shelves share the view.
constexpr float HIDDEN_HANDS_DROP = .6f; ///< Metres the hands slide down when put away.
constexpr float LOW_HOLD_DROP = .26f;    ///< Metres lower the box is held while a shelf in front takes it.

/// The confetti a closed tutorial task throws up in front of the eyes: one burst per colour, so
/// the pieces keep the shop's clean colours instead of blends of them. They fly in the eye's space.
Conghfetti& BuildConfetti(engine::Transform& eye) {
    engine::SceneObject& confetti = engine::SceneObject::Create("Confetti", &eye);
    confetti.GetTransform().SetLocalPosition({0, -0.15f, 1.3f});
    for (const engine::Color& color : {colors::Tomato, colors::Sunflower, colors::Teal, colors::Plum}) {
        auto& burst =
            engine::SceneObject::Create("Confetti burst", &confetti.GetTransform()).Add<engine::ParticleSystem>();
        burst.duration = 1.8f;
        burst.emissionRate = 0;
        burst.bursts = {{0, 14}};
        burst.maxParticles = 20;
        burst.lifetime = {1.1f, 1.7f};
        burst.startSpeed = {1.3f, 2.1f};
        burst.startSize = {0.018f, 0.03f};
        burst.startColor = {color, color};
        burst.shapeRadius = 0.12f;
        burst.direction = {0, 1, 0.3f};
        burst.spread = 0.42f;
        burst.gravity = {0, -2.4f, 0};
        burst.drag = 1.1f;
        burst.sizeOverLife = {1, 0.8f};
        burst.endColor = engine::Color::White;
        burst.endAlpha = 0;
        burst.worldSpace = false; // The pieces stay in view while the player walks on.
    }
    return confetti.Add<Conghfetti>();
}

} // namespace

engine::SceneObject& BuildPlayer(engine::Scene& scene, const Place& start) {
    engine::SceneObject& body = scene.CreateRoot("Player");
    body.SetTag("Player");
    body.GetTransform().SetPosition(start.position);
    body.GetTransform().SetEulerAngles({0, start.eulerDegrees.y, 0});
    auto& player = body.Add<Player>();
    auto& hands = body.Add<HandsController>();
    auto& sticks = body.Add<DualstickController>();
    auto& capsule = body.Add<engine::CharacterController>();
    capsule.SetRadius(RADIUS);

    engine::SceneObject& pivot = engine::SceneObject::Create("CameraPlace", &body.GetTransform());
    pivot.GetTransform().SetLocalPosition({0, EYE_HEIGHT, 0});
    pivot.GetTransform().SetLocalEulerAngles({START_PITCH, 0, 0});
    engine::SceneObject& eye = engine::SceneObject::Create("Camera", &pivot.GetTransform());
    auto& lens = eye.Add<engine::VirtualCamera>();
    lens.lens.nearClip = 0.05f;
    lens.lens.farClip = 120;
    eye.Add<AdaptiveCameraFOV>();

    const Model handsModel = PlayerHands();
    engine::SceneObject& handsObject = scenery::Put("Hands", eye.GetTransform(), handsModel);
    engine::SceneObject& boxPlace = engine::SceneObject::Create("Box place", &handsObject.GetTransform());
    boxPlace.GetTransform().SetLocalPosition(handsModel.At("box").position);
    boxPlace.GetTransform().SetLocalEulerAngles(handsModel.At("box").eulerDegrees);
    // Facing a shelf that takes it, the box is held lower, so that the shelf shows above it.
    engine::SceneObject& low = engine::SceneObject::Create("Box held low", &handsObject.GetTransform());
    low.GetTransform().SetLocalPosition(handsModel.At("box").position - engine::Vec3(0, LOW_HOLD_DROP, 0));
    engine::SceneObject& hidden = engine::SceneObject::Create("Hands hidden", &eye.GetTransform());
    hidden.GetTransform().SetLocalPosition({0, -HIDDEN_HANDS_DROP, 0});

    player.CameraPlace = &pivot.GetTransform();
    player.Conghfetti = &BuildConfetti(eye.GetTransform());
    player.Camera = &eye.GetTransform();
    player._hands = &boxPlace.GetTransform();
    player._lowHands = &low.GetTransform();
    hands._hands = &handsObject.GetTransform();
    hands._hiddenPose = &hidden.GetTransform();
    sticks._cameraPlace = &pivot.GetTransform();
    sticks._moveSpeed = WALK_SPEED;
    sticks._angularSpeed = TURN_SPEED;
    sticks._rotationLerpSpeed = TURN_SMOOTHING;
    return body;
}

} // namespace content
