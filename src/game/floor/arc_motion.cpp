/*
 * Runs a progress value from 0 to 1 and turns it into a pose through Position and Rotation. The
 * start pose is read once at launch, while the target is asked at every step, so the flight can
 * follow a moving end.
 */
#include "game/floor/arc_motion.h"

#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

using Drovi::Tweens::Ease;
using Drovi::Tweens::TweenExtensions;

engine::Vec3 ArcMotion::Position(engine::Vec3 start, engine::Vec3 end, float height, float v) {
    const float t = std::clamp(v, 0.0f, 1.0f);
    // The lift is a tent with its peak halfway: height 0.7 adds 0.175 at v 0.25, 0.35 at v 0.5 and
    // nothing at either end.
    const float lift = v < 0.5f ? v : 1 - v;
    return start + (end - start) * t + engine::Up * height * lift;
}

engine::Quat ArcMotion::Rotation(engine::Quat start, engine::Quat end, float v) { return engine::Nlerp(start, end, v); }

Drovi::Tweens::TweenPtr ArcMotion::Run(Drovi::Tweens::ITweenable& host, engine::Transform& moving, Target target,
                                       float duration, float height, std::function<void()> done) {
    const engine::Vec3 startPosition = moving.Position();
    const engine::Quat startRotation = moving.Rotation();
    // The step function keeps this raw pointer, so the transform must outlive the tween.
    engine::Transform* t = &moving;
    auto tween = TweenExtensions::TweenTo01(host, duration, [=](float v) {
        engine::Vec3 position{0};
        engine::Quat rotation{1, 0, 0, 0};
        target(position, rotation);
        t->SetPositionAndRotation(Position(startPosition, position, height, v), Rotation(startRotation, rotation, v));
    });
    tween->SetEase(Ease::OutSine);
    if (done) tween->OnComplete(std::move(done));
    return tween;
}
