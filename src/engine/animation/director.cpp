/*
 * Plays a timeline by turning the current time into poses and active flags on the target objects.
 * Bind() ties the tracks to objects and mixers once, and Evaluate() applies whatever the tracks
 * hold at the current time. Advance() moves the time, handles the end according to the wrap mode
 * and then evaluates. The bound entries point into the timeline's tracks, so they are dropped
 * whenever the timeline is replaced.
 */
#include "engine/animation/director.h"

#include <algorithm>
#include <cmath>

namespace engine {

TimelineTrack& Timeline::AddTrack(TrackKind kind, std::string target) {
    _tracks.push_back({kind, std::move(target), {}});
    return _tracks.back();
}

float Timeline::Duration() const {
    float end = 0;
    for (const auto& track : _tracks) {
        for (const auto& c : track.clips)
            end = std::max(end, c.start + c.duration);
    }
    return end;
}

void Director::SetTimeline(std::shared_ptr<const Timeline> timeline) {
    _timeline = std::move(timeline);
    _time = 0;
    _playing = false;
    _bound.clear();
}

void Director::Bind() {
    if (!_bound.empty() || !_timeline) return;
    _bound.reserve(_timeline->Tracks().size());
    for (const auto& track : _timeline->Tracks()) {
        Bound b;
        b.track = &track;
        SceneObject* target = &Owner();
        if (!track.target.empty()) {
            Transform* found = Owner().GetTransform().Find(track.target);
            // A path that finds nothing leaves a null target, and Evaluate() passes over that
            // track.
            target = found ? &found->Owner() : nullptr;
        }
        b.target = target;
        if (target && track.kind == TrackKind::Animation) {
            b.mixer.emplace(*target);
            // A track clip without an animation gets -1, which keeps the bindings in step with the
            // track's clips.
            for (const auto& c : track.clips)
                b.bindings.push_back(c.clip ? b.mixer->Bind(c.clip) : -1);
        }
        _bound.push_back(std::move(b));
    }
}

void Director::OnEnable() {
    Animated::OnEnable();
    if (playOnAwake && _timeline && !_playing) Play();
}

void Director::Play() {
    if (!_timeline) return;
    // The time is not rewound, so playback starts from wherever it stands.
    Bind();
    _playing = true;
    Evaluate();
}

void Director::Stop() {
    const bool was = _playing;
    _playing = false;
    _time = 0;
    // Raised last, when the state is already reset, so a handler may call Play(). Stopping a
    // paused director raises nothing.
    if (was) stopped.Invoke();
}

void Director::SetTime(float seconds) {
    _time = seconds;
    Evaluate();
}

void Director::Evaluate() {
    if (!_timeline) return;
    Bind();
    for (auto& b : _bound) {
        SceneObject* target = b.target.Get();
        if (!target) continue;
        const auto& clips = b.track->clips;
        if (b.track->kind == TrackKind::Activation) {
            const bool inside = std::any_of(clips.begin(), clips.end(), [&](const TimelineClip& c) {
                // The end is exclusive: a clip starting at 1 and lasting 2 shows the target at 1
                // but no longer at 3.
                return _time >= c.start && _time < c.start + c.duration;
            });
            if (target->ActiveSelf() != inside) target->SetActive(inside);
            continue;
        }
        b.mixer->Begin();
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const TimelineClip& c = clips[i];
            // Unlike activation, the end counts as inside, so a director resting at its full
            // duration can still pose a clip's last moment.
            if (b.bindings[i] < 0 || _time < c.start || _time > c.start + c.duration) continue;
            const float local = _time - c.start;
            float w = 1;
            if (c.easeIn > 0) w = std::min(w, local / c.easeIn);
            // The smaller ramp wins. In a 2 second clip with an ease-in of 0.5 and an ease-out of
            // 1, the weight is 0.5 at 0.25 seconds and 0.25 at 1.75 seconds.
            if (c.easeOut > 0) w = std::min(w, (c.duration - local) / c.easeOut);
            const float clipTime = c.clip->WrapTime(c.clipIn + local * c.speed, WrapMode::Default);
            b.mixer->Add(b.bindings[i], clipTime, Clamp01(w));
        }
        b.mixer->Apply();
    }
}

void Director::Advance(float seconds) {
    if (!_playing) return;
    _time += seconds * _speed;
    const float duration = Duration();
    if (_time >= duration) {
        switch (wrapMode) {
        case DirectorWrap::Loop:
            // The overshoot carries into the next round: 4.5 in a 4 second timeline becomes 0.5.
            // An empty timeline stays at 0, as fmod by zero gives NaN.
            _time = duration > 0 ? std::fmod(_time, duration) : 0;
            break;
        case DirectorWrap::Hold:
            _time = duration;
            break;
        case DirectorWrap::None:
            _time = duration;
            // The final pose must come before Stop(), which sets the time to 0 without posing.
            Evaluate();
            Stop();
            return;
        }
    }
    Evaluate();
}

} // namespace engine
