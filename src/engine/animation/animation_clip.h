#pragma once

#include "engine/core/curve.h"
#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How a clip's time runs past its end.
enum class WrapMode : std::uint8_t {
    Default,      ///< The clip's own mode (for a player's setting); for a clip, the same as Once.
    Once,         ///< Plays to the end, then stops.
    Loop,         ///< Starts again from the beginning.
    PingPong,     ///< Runs back and forth.
    ClampForever, ///< Holds the last pose and keeps playing.
};

/// What one curve of a clip drives on its target object.
enum class ClipProperty : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ, ///< Local position, metres.
    EulerX,
    EulerY,
    EulerZ, ///< Local rotation as Euler angles, degrees (z, x, y order).
    RotationX,
    RotationY,
    RotationZ,
    RotationW, ///< Local rotation as a quaternion.
    ScaleX,
    ScaleY,
    ScaleZ, ///< Local scale.
    Active, ///< The object's active flag: on where the curve is at least 0.5.
    Float,  ///< A named float property; see `AnimatedProperties`.
};

/// One keyframed channel: which object below the animated root ("" for the root itself, else a
/// path of names such as "Body/Arm"), what it drives and the curve over clip seconds.
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    std::string name; ///< The registered property name for `ClipProperty::Float`.
    Curve curve;
};

/// A call made when playback passes a time of the clip, delivered to every
/// `AnimationEventReceiver` on the animated object.
struct AnimationEvent {
    float time = 0; ///< Clip seconds.
    std::string function;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

/// A named piece of keyframed motion: curves bound to child paths and properties, and events.
/// Clips are shared, immutable once built, and sampled by the animation components.
class AnimationClip final : public Object {
public:
    explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once)
        : _name(std::move(name))
        , _wrapMode(wrapMode) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Seconds: the set length, or else the time of the last key or event.
    [[nodiscard]] float Length() const;
    AnimationClip& SetLength(float seconds) {
        _length = seconds;
        return *this;
    }
    [[nodiscard]] WrapMode GetWrapMode() const { return _wrapMode; }
    AnimationClip& SetWrapMode(WrapMode mode) {
        _wrapMode = mode;
        return *this;
    }
    [[nodiscard]] bool Looping() const { return _wrapMode == WrapMode::Loop || _wrapMode == WrapMode::PingPong; }

    AnimationClip& SetCurve(std::string path, ClipProperty property, Curve curve);
    /// A curve for a property registered in `AnimatedProperties` ("CanvasGroup.alpha" and the like).
    AnimationClip& SetFloatCurve(std::string path, std::string property, Curve curve);
    /// Three curves at once for position, Euler rotation or scale: `first` is the x property.
    AnimationClip& SetVectorCurves(std::string path, ClipProperty first, Curve x, Curve y, Curve z);
    AnimationClip& AddEvent(AnimationEvent event);

    [[nodiscard]] const std::vector<ClipCurve>& Curves() const { return _curves; }
    /// Sorted by time.
    [[nodiscard]] const std::vector<AnimationEvent>& Events() const { return _events; }

    /// Maps a running time (seconds, possibly past the end) to a time inside the clip for `mode`.
    [[nodiscard]] float WrapTime(float time, WrapMode mode) const;

private:
    std::string _name;
    float _length = 0;
    WrapMode _wrapMode;
    std::vector<ClipCurve> _curves;
    std::vector<AnimationEvent> _events;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace engine
