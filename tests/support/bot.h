#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/player/player.h"

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <optional>

namespace testing_support {

/// A player made of code. It may read the scene to decide what to do, but it acts only as a
/// player's fingers would: it pushes the left stick to walk, drags on the right stick to turn
/// and look, and taps and holds what it sees on the screen.
class Bot {
public:
    /// `step` runs one frame; `screen` is the screen size in pixels.
    Bot(engine::Input& input, std::function<void()> step, engine::Vec2 screen)
        : _input(input)
        , _step(std::move(step))
        , _screen(screen) {}

    /// Degrees of yaw for one pixel of right-stick drag: the player's own setting.
    float turnPerPixel = 0.22f;
    /// While it holds, a screen covers the shop and the fingers keep off it, as a player's do:
    /// no walk, turn, tap or hold on the world is begun (each reports false). Taps on screen
    /// elements are still made.
    std::function<bool()> worldCovered;

    [[nodiscard]] static engine::Transform& Body() { return Player::Instance->GetTransform(); }
    [[nodiscard]] static engine::Vec3 Position() { return Body().Position(); }

    /// The signed yaw, in degrees, from where the player faces to `target` (positive: to the right).
    [[nodiscard]] static float YawTo(engine::Vec3 target) {
        const engine::Vec3 to = target - Position();
        const float wanted = glm::degrees(std::atan2(to.x, to.z));
        float diff = wanted - Body().EulerAngles().y;
        while (diff > 180)
            diff -= 360;
        while (diff < -180)
            diff += 360;
        return diff;
    }

    /// Turns until the player faces `target` within `tolerance` degrees; false when it cannot.
    bool Face(engine::Vec3 target, float tolerance = 4) {
        for (int attempt = 0; attempt < 14; ++attempt) {
            const float diff = YawTo(target);
            if (std::abs(diff) <= tolerance) return true;
            DragRight({std::clamp(diff / turnPerPixel, -140.0f, 140.0f), 0});
        }
        return std::abs(YawTo(target)) <= tolerance;
    }

    /// Pitches the view by dragging the right stick up or down (`pixels` positive looks up).
    void Look(float pixels) { DragRight({0, pixels}); }

    /// Turns and pitches until `target` lies in the middle of the view.
    bool LookAt(engine::Vec3 target) {
        if (!Face(target)) return false;
        for (int attempt = 0; attempt < 6; ++attempt) {
            const engine::Transform* pivot = Player::Instance->CameraPlace;
            if (!pivot) return false;
            const engine::Vec3 eye = pivot->Position();
            const engine::Vec3 to = target - eye;
            const float wanted = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
            float pitch = pivot->LocalEulerAngles().x;
            if (pitch > 180) pitch -= 360;
            const float diff = wanted - pitch;
            if (std::abs(diff) < 2) return true;
            DragRight({0, std::clamp(-diff / turnPerPixel, -140.0f, 140.0f)});
        }
        return OnScreen(target).has_value();
    }

    /// Walks to within `stop` metres of `target` (ignoring height), steering on the way; false
    /// when it does not get there in `seconds` or stops getting nearer (the sticks are off, or
    /// something is in the way).
    bool WalkTo(engine::Vec3 target, float stop = 0.4f, float seconds = 20) {
        if (Flat(target - Position()) <= stop) return true;
        if (!Face(target) || Covered()) return false;
        const engine::Vec2 centre = LeftStick();
        _input.FingerDown(kLeftFinger, centre);
        _step();
        const int frames = static_cast<int>(seconds * 60);
        bool arrived = false;
        engine::Vec2 last = centre;
        float best = Flat(target - Position());
        int sinceNearer = 0;
        for (int i = 0; i < frames && sinceNearer < kStuckFrames; ++i) {
            const float distance = Flat(target - Position());
            if (distance <= stop) {
                arrived = true;
                break;
            }
            if (Covered()) break;
            if (distance < best - 0.02f) {
                best = distance;
                sinceNearer = 0;
            } else {
                ++sinceNearer;
            }
            // Push along where the target lies from the current heading: up walks forward.
            const float yaw = glm::radians(YawTo(target));
            const float push = std::clamp(distance / 0.8f, 0.35f, 1.0f) * kStickReach;
            last = centre + engine::Vec2(std::sin(yaw), std::cos(yaw)) * push;
            _input.FingerMove(kLeftFinger, last);
            _step();
        }
        // The finger lifts where it is, as a thumb does; lifting it back on the centre would be a tap.
        _input.FingerUp(kLeftFinger, last);
        _step();
        return arrived;
    }

    /// Pushes the left stick towards a world direction for a time without turning, as a thumb walks
    /// sideways or backwards.
    void Push(engine::Vec3 direction, float seconds) {
        if (Covered()) return;
        const engine::Vec2 centre = LeftStick();
        _input.FingerDown(kLeftFinger, centre);
        _step();
        engine::Vec2 last = centre;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            const float yaw = glm::radians(YawTo(Position() + direction));
            last = centre + engine::Vec2(std::sin(yaw), std::cos(yaw)) * kStickReach;
            _input.FingerMove(kLeftFinger, last);
            _step();
        }
        _input.FingerUp(kLeftFinger, last);
        _step();
    }

    /// Walks to within `stop` metres of `target` along the shop's walkable mesh, round the units
    /// in the way; straight on when there is no mesh or no path.
    bool WalkPath(engine::Vec3 target, float stop = 0.4f, float seconds = 30) {
        engine::NavMeshPath path;
        const auto* navigation = engine::Application::Get().Module<engine::Navigation>();
        if (navigation && navigation->HasMesh() && navigation->CalculatePath(Position(), target, path)) {
            for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
                if (!WalkTo(path.corners[i], 0.3f, seconds)) return false;
            }
        }
        return WalkTo(target, stop, seconds);
    }

    /// Where a world point shows on the screen, when it is in front of the camera and on screen.
    [[nodiscard]] std::optional<engine::Vec2> OnScreen(engine::Vec3 world) const {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return std::nullopt;
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > _screen.x || p.y > _screen.y) return std::nullopt;
        return engine::Vec2(p.x, p.y);
    }

    /// Taps a world point; false when it is not on the screen.
    bool TapAt(engine::Vec3 world) {
        const auto at = OnScreen(world);
        if (!at || Covered()) return false;
        Tap(*at);
        return true;
    }
    void Tap(engine::Vec2 at) {
        _input.FingerDown(kTapFinger, at);
        _step();
        _input.FingerUp(kTapFinger, at);
        _step();
    }

    /// Taps the middle of a screen element; false when it is not shown.
    bool TapUi(const engine::Component& element) {
        if (!element.Owner().ActiveInHierarchy()) return false;
        const auto rect = element.Owner().Get<engine::RectTransform>();
        if (!rect) return false;
        Tap(rect->ScreenRect().Center());
        return true;
    }

    /// Holds a finger on a world point for `frames` frames, then lifts it.
    bool HoldAt(engine::Vec3 world, int frames) {
        const auto at = OnScreen(world);
        if (!at || Covered()) return false;
        _input.FingerDown(kTapFinger, *at);
        for (int i = 0; i < frames; ++i)
            _step();
        _input.FingerUp(kTapFinger, *at);
        _step();
        return true;
    }

    // The touch layer alone, for players that decide from the picture.

    /// A drag on the right stick's area by `delta` pixels: turns (x) and pitches (y, up looks up).
    void Drag(engine::Vec2 delta) { DragRight(delta); }
    /// Puts the tapping finger down at a point, and lifts it there.
    void Press(engine::Vec2 at) { _input.FingerDown(kTapFinger, at); }
    void Lift(engine::Vec2 at) { _input.FingerUp(kTapFinger, at); }
    /// Slides the tapping finger from one point to another over `frames` frames and lifts it.
    void Swipe(engine::Vec2 from, engine::Vec2 to, int frames) {
        _input.FingerDown(kTapFinger, from);
        _step();
        for (int i = 1; i <= frames; ++i) {
            _input.FingerMove(kTapFinger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            _step();
        }
        _input.FingerUp(kTapFinger, to);
        _step();
    }
    /// Pushes the left stick by `push` (a fraction of a full push each way; up walks forward)
    /// while `going` holds, then lifts the thumb where it is.
    void Walk(engine::Vec2 push, const std::function<bool()>& going) {
        const engine::Vec2 centre = LeftStick();
        const engine::Vec2 at = centre + push * kStickReach;
        _input.FingerDown(kLeftFinger, centre);
        _step();
        _input.FingerMove(kLeftFinger, at);
        while (going())
            _step();
        _input.FingerUp(kLeftFinger, at);
        _step();
    }

private:
    static constexpr int kLeftFinger = 1;
    static constexpr int kRightFinger = 2;
    static constexpr int kTapFinger = 3;
    static constexpr float kStickReach = 160; ///< Pixels: beyond the ring's radius, a full push.
    static constexpr int kStuckFrames = 90;   ///< Frames without getting nearer that end a walk.

    [[nodiscard]] bool Covered() const { return worldCovered && worldCovered(); }
    [[nodiscard]] static float Flat(engine::Vec3 v) { return std::hypot(v.x, v.z); }
    [[nodiscard]] engine::Vec2 LeftStick() const { return {_screen.x * 0.25f, _screen.y * 0.18f}; }
    [[nodiscard]] engine::Vec2 RightStick() const { return {_screen.x * 0.75f, _screen.y * 0.18f}; }

    /// A drag on the right stick's area by `delta` pixels over a few frames. A finger that lifts
    /// within the click radius of where it went down is a tap on the world, so a small turn is
    /// made of a longer drag and one back.
    void DragRight(engine::Vec2 delta) {
        constexpr float kClickFree = 14; ///< Pixels: beyond the game's click radius.
        if (glm::length(delta) < kClickFree) {
            const engine::Vec2 out = glm::length(delta) > 0.01f ? glm::normalize(delta) : engine::Vec2(1, 0);
            DragOnce(delta + out * kClickFree);
            DragOnce(-out * kClickFree);
            return;
        }
        DragOnce(delta);
    }
    void DragOnce(engine::Vec2 delta) {
        if (Covered()) return;
        const engine::Vec2 from = RightStick();
        _input.FingerDown(kRightFinger, from);
        _step();
        constexpr int kFrames = 12;
        for (int i = 1; i <= kFrames; ++i) {
            _input.FingerMove(kRightFinger, from + delta * (static_cast<float>(i) / kFrames));
            _step();
        }
        for (int i = 0; i < 20; ++i)
            _step(); // the view catches up with the stick
        _input.FingerUp(kRightFinger, from + delta);
        _step();
    }

    engine::Input& _input;
    std::function<void()> _step;
    engine::Vec2 _screen;
};

} // namespace testing_support
