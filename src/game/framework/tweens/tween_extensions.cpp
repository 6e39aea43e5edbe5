/*
 * Builds tweens through Tween::Make and Tween::Sequence. The transform creators differ only in the
 * pair of read and write functions they hand to one of two helpers: Absolute blends from a
 * captured start to a target, and Relative adds the progress made since its last step. Both
 * helpers get the transform from GetHost, whose results stay in one shared map until Reset. The
 * tween callbacks hold that transform by reference, so it has to exist for as long as they can
 * run.
 */
#include "game/framework/tweens/tween_extensions.h"

#include "engine/scene/scene_object.h"

#include <unordered_map>

namespace Drovi::Tweens {

using engine::Transform;
using engine::Vec3;

namespace {

// The map is built on the first call. Its keys are bare addresses, used here for lookup only and
// never followed.
std::unordered_map<const ITweenable*, engine::Ref<engine::Component>>& Hosts() {
    static std::unordered_map<const ITweenable*, engine::Ref<engine::Component>> hosts;
    return hosts;
}

/// An angle above 180 degrees loses a turn, so that tweens take the short way from it.
float RoundAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
// Each axis is treated alone: (350, 90, 180) becomes (-10, 90, 180), as 180 itself is not above
// the limit.
Vec3 RoundAngles(Vec3 a) { return {RoundAngle(a.x), RoundAngle(a.y), RoundAngle(a.z)}; }

/// A tween from an absolute start (read now and again when it starts) to a target.
TweenPtr Absolute(ITweenable& t, Vec3 target, float duration, Vec3 (*read)(const Transform&),
                  void (*write)(Transform&, Vec3)) {
    // The tweenable's object must have at least one component, for GetHost otherwise gives a null
    // host.
    Transform& transform = TweenExtensions::GetHost(t)->GetTransform();
    // The start is shared so that the value callback sees what the start callback stores; plain
    // copies in the two lambdas would drift apart.
    auto start = std::make_shared<Vec3>(read(transform));
    TweenPtr tween = Tween::Make(t, 0, 1, duration, [&transform, start, target, write](float v) {
        // From 2 to 10, a progress of 0.25 gives 2 + 8 * 0.25 = 4. Progress is not clamped, so a
        // value above 1 goes past the target.
        write(transform, *start + (target - *start) * v);
    });
    // Reading again here makes a tween that starts long after it was made begin where the object
    // is by then, without a jump.
    tween->OnStart([&transform, start, read] { *start = read(transform); });
    return tween;
}

/// A tween that adds its progress to whatever the value is, so other motion composes with it.
TweenPtr Relative(ITweenable& t, Vec3 offset, float duration, Vec3 (*read)(const Transform&),
                  void (*write)(Transform&, Vec3)) {
    Transform& transform = TweenExtensions::GetHost(t)->GetTransform();
    auto previous = std::make_shared<float>(0.0f);
    TweenPtr tween = Tween::Make(t, 0, 1, duration, [&transform, previous, offset, read, write](float v) {
        // Only the progress since the last call is added: with an offset of 10, going from 0.2 to
        // 0.5 adds 3. The steps of a whole run add up to the offset times the last progress.
        write(transform, read(transform) + offset * (v - *previous));
        *previous = v;
    });
    // Without this, a second start would still hold the last run's progress, and its first step
    // would take most of the offset back.
    tween->OnStart([previous] { *previous = 0; });
    return tween;
}

Vec3 Position(const Transform& t) { return t.Position(); }
Vec3 LocalPosition(const Transform& t) { return t.LocalPosition(); }
// A start of 350 is read as -10, so a turn to 10 covers 20 degrees and not 340.
Vec3 Angles(const Transform& t) { return RoundAngles(t.EulerAngles()); }
Vec3 LocalAngles(const Transform& t) { return RoundAngles(t.LocalEulerAngles()); }
Vec3 Scale(const Transform& t) { return t.LocalScale(); }
void SetPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
void SetLocalPosition(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
void SetAngles(Transform& t, Vec3 v) { t.SetEulerAngles(v); }
void SetLocalAngles(Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); }
void SetScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }

} // namespace

engine::Ref<engine::Component> TweenExtensions::GetHost(ITweenable& tweenable) {
    auto& hosts = Hosts();
    // An entry counts only while its host is set. A null one is looked up again and overwritten,
    // so an object that gains its first component later is still found.
    if (const auto it = hosts.find(&tweenable); it != hosts.end() && it->second) return it->second;
    const auto& components = tweenable.TweenObject().Components();
    engine::Ref<engine::Component> host = components.empty() ? nullptr : components.front().get();
    hosts[&tweenable] = host;
    return host;
}

void TweenExtensions::Reset() { Hosts().clear(); }

TweenPtr TweenExtensions::TweenTo(ITweenable& t, float start, float target, float duration,
                                  Tween::ValueCallback value) {
    return Tween::Make(t, start, target, duration, std::move(value));
}
TweenPtr TweenExtensions::TweenTo01(ITweenable& t, float duration, Tween::ValueCallback value) {
    return Tween::Make(t, 0, 1, duration, std::move(value));
}
TweenPtr TweenExtensions::TweenDelay(ITweenable& t, float duration) { return Tween::Make(t, 0, 1, duration, nullptr); }
TweenPtr TweenExtensions::TweenCallback(ITweenable& t, Tween::Callback callback) {
    // The duration is zero and there is no value callback; the tween's whole work is its
    // completion callback.
    TweenPtr tween = Tween::Make(t, 0, 1, 0, nullptr);
    tween->OnComplete(std::move(callback));
    return tween;
}
TweenPtr TweenExtensions::TweenSequence(ITweenable& t, std::vector<TweenPtr> tweens) {
    return Tween::Sequence(t, std::move(tweens));
}
TweenPtr TweenExtensions::TweenMove(ITweenable& t, Vec3 target, float d) {
    return Absolute(t, target, d, Position, SetPosition);
}
TweenPtr TweenExtensions::TweenMoveLocal(ITweenable& t, Vec3 target, float d) {
    return Absolute(t, target, d, LocalPosition, SetLocalPosition);
}
TweenPtr TweenExtensions::TweenMoveBy(ITweenable& t, Vec3 offset, float d) {
    return Relative(t, offset, d, Position, SetPosition);
}
TweenPtr TweenExtensions::TweenMoveByLocal(ITweenable& t, Vec3 offset, float d) {
    return Relative(t, offset, d, LocalPosition, SetLocalPosition);
}
// Only the start angles are rounded, not the target: from 0 to 350 the object turns 350 degrees,
// and a target of -10 gives the short way.
TweenPtr TweenExtensions::TweenRotate(ITweenable& t, Vec3 target, float d) {
    return Absolute(t, target, d, Angles, SetAngles);
}
TweenPtr TweenExtensions::TweenRotateLocal(ITweenable& t, Vec3 target, float d) {
    return Absolute(t, target, d, LocalAngles, SetLocalAngles);
}
TweenPtr TweenExtensions::TweenRotateBy(ITweenable& t, Vec3 offset, float d) {
    return Relative(t, offset, d, Angles, SetAngles);
}
TweenPtr TweenExtensions::TweenRotateByLocal(ITweenable& t, Vec3 offset, float d) {
    return Relative(t, offset, d, LocalAngles, SetLocalAngles);
}
TweenPtr TweenExtensions::TweenScale(ITweenable& t, Vec3 target, float d) {
    return Absolute(t, target, d, Scale, SetScale);
}
// The offset is added to the scale, not multiplied: a scale of 2 with an offset of 1 ends at 3.
TweenPtr TweenExtensions::TweenScaleBy(ITweenable& t, Vec3 offset, float d) {
    return Relative(t, offset, d, Scale, SetScale);
}

} // namespace Drovi::Tweens
