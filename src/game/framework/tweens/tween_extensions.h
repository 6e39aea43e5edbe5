#pragma once

#include "engine/core/math.h"
#include "game/framework/tweens/tween.h"

#include <memory>
#include <vector>

namespace Drovi::Tweens {

using TweenPtr = std::shared_ptr<Tween>;

/// Makes running tweens. Every creator takes the tweenable first; the transform creators move,
/// turn or scale the host's object, linearly unless an easing is set.
class TweenExtensions {
public:
    /// The tweenable's host: its object's first component, looked up once and kept.
    static engine::Ref<engine::Component> GetHost(ITweenable& tweenable);
    /// Forgets the host cache (when the application ends).
    static void Reset();

    static TweenPtr TweenTo(ITweenable& t, float start, float target, float duration, Tween::ValueCallback value);
    static TweenPtr TweenTo01(ITweenable& t, float duration, Tween::ValueCallback value);
    static TweenPtr TweenDelay(ITweenable& t, float duration);
    static TweenPtr TweenCallback(ITweenable& t, Tween::Callback callback);
    static TweenPtr TweenSequence(ITweenable& t, std::vector<TweenPtr> tweens);
    static TweenPtr TweenMove(ITweenable& t, engine::Vec3 target, float duration);
    static TweenPtr TweenMoveLocal(ITweenable& t, engine::Vec3 target, float duration);
    static TweenPtr TweenMoveBy(ITweenable& t, engine::Vec3 offset, float duration);
    static TweenPtr TweenMoveByLocal(ITweenable& t, engine::Vec3 offset, float duration);
    static TweenPtr TweenRotate(ITweenable& t, engine::Vec3 target, float duration);
    static TweenPtr TweenRotateLocal(ITweenable& t, engine::Vec3 target, float duration);
    static TweenPtr TweenRotateBy(ITweenable& t, engine::Vec3 offset, float duration);
    static TweenPtr TweenRotateByLocal(ITweenable& t, engine::Vec3 offset, float duration);
    static TweenPtr TweenScale(ITweenable& t, engine::Vec3 target, float duration);
    static TweenPtr TweenScaleBy(ITweenable& t, engine::Vec3 offset, float duration);
};

} // namespace Drovi::Tweens
