/*
 * Builds a clip from keyframed curves and timed events, then answers how long it is and where a
 * running time falls inside it. The building methods append and return the clip, so calls chain.
 * Length feeds WrapTime, so a later key or event can move the wrap point unless a length was set.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::Length() const {
    if (_length > 0) return _length;
    float end = 0;
    for (const auto& c : _curves) {
        // Relies on the keys being in time order, as only the last one is read.
        if (!c.curve.Keys().empty()) end = std::max(end, c.curve.Keys().back().time);
    }
    for (const auto& e : _events)
        end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::SetCurve(std::string path, ClipProperty property, Curve curve) {
    _curves.push_back({std::move(path), property, {}, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::SetFloatCurve(std::string path, std::string property, Curve curve) {
    _curves.push_back({std::move(path), ClipProperty::Float, std::move(property), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::SetVectorCurves(std::string path, ClipProperty first, Curve x, Curve y, Curve z) {
    const auto base = static_cast<int>(first);
    SetCurve(path, first, std::move(x));
    SetCurve(path, static_cast<ClipProperty>(base + 1), std::move(y));
    return SetCurve(std::move(path), static_cast<ClipProperty>(base + 2), std::move(z));
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places an event after those with the same time, so equal times keep the order of
    // adding.
    const auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
    return *this;
}

float AnimationClip::WrapTime(float time, WrapMode mode) const {
    const float length = Length();
    if (length <= 0) return 0;
    if (mode == WrapMode::Default) mode = _wrapMode;
    switch (mode) {
    case WrapMode::Loop: {
        const float t = std::fmod(time, length);
        // fmod keeps the sign: with length 2, time -0.5 stays -0.5 and becomes 1.5 here.
        return t < 0 ? t + length : t;
    }
    case WrapMode::PingPong: {
        float t = std::fmod(std::fabs(time), 2 * length);
        // With length 2, time 3 folds back to 1.
        return t > length ? 2 * length - t : t;
    }
    default:
        return std::clamp(time, 0.0f, length);
    }
}

} // namespace engine
