/*
 * Plays named clips on one object by keeping a state per clip with its time, weight and fade. Play
 * and CrossFade choose which states are enabled, Advance moves their times and weights, and Pose
 * blends the enabled ones through a shared mixer. A state counts as playing exactly while it is
 * enabled, even at weight zero.
 */
#include "engine/animation/animation.h"

#include <algorithm>

namespace engine {

PoseMixer& Animation::Mixer() {
    if (!_mixer) _mixer.emplace(Owner());
    return *_mixer;
}

// A null clip clears the default. A state already held under the clip's name is left as it is.
void Animation::SetClip(ClipPtr clip) {
    _default = clip;
    if (clip && !Find(clip->Name())) AddClip(clip, clip->Name());
}

void Animation::AddClip(ClipPtr clip, std::string name) {
    if (!clip) return;
    // Binding waits for the first pose, so a clip added while a template is still building its
    // children finds them.
    if (AnimationState* existing = Find(name)) {
        existing->clip = std::move(clip);
        // A negative binding makes Pose bind the new clip; the state's time, weight and speed
        // carry on.
        existing->binding = -1;
        return;
    }
    AnimationState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    _states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    // Adding or removing states can move the others, so don't keep pointers from State across
    // either.
    std::erase_if(_states, [&](const AnimationState& s) { return s.name == name; });
}

AnimationState* Animation::Find(std::string_view name) {
    for (auto& s : _states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

AnimationState* Animation::State(std::string_view name) { return Find(name); }
const AnimationState* Animation::State(std::string_view name) const {
    for (const auto& s : _states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// The state's own mode wins, then the component's, then the clip's, with Once as the last resort.
// The state must hold a clip.
WrapMode Animation::ModeOf(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    const WrapMode own = state.clip->GetWrapMode();
    return own == WrapMode::Default ? WrapMode::Once : own;
}

bool Animation::Play(std::string_view name) {
    // An unknown name, or an empty one with no default, returns before anything playing is
    // disturbed.
    AnimationState* target = name.empty() ? (_default ? Find(_default->Name()) : nullptr) : Find(name);
    if (!target) return false;
    for (auto& s : _states) {
        s.enabled = false;
        s.weight = 0;
        s.fadeSpeed = 0;
    }
    target->enabled = true;
    // A state running backwards starts from its end.
    target->time = target->speed < 0 ? target->Length() : 0;
    target->weight = 1;
    // Applies the first pose at once rather than waiting for the next Advance.
    Pose();
    return true;
}

bool Animation::CrossFade(std::string_view name, float seconds) {
    AnimationState* target = Find(name);
    if (!target) return false;
    if (seconds <= 0) return Play(name);
    for (auto& s : _states) {
        if (&s == target || !s.enabled) continue;
        s.fadeTarget = 0;
        // Scaled by the current weight so each state reaches zero on time: from 0.4 over 0.5 s the
        // speed is 0.8 per second. The floor keeps it above zero, as Advance ignores a zero speed
        // and would leave a weightless state enabled.
        s.fadeSpeed = std::max(s.weight, 1e-3f) / seconds;
    }
    // A target that is already playing keeps its time and weight and only fades up from there.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->weight = 0;
    }
    target->fadeTarget = 1;
    target->fadeSpeed = 1 / seconds;
    return true;
}

// Applies no pose, so the object stays as last posed.
void Animation::Stop() {
    for (auto& s : _states) {
        s.enabled = false;
        s.time = 0;
        s.fadeSpeed = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->time = 0;
        s->fadeSpeed = 0;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = State(name);
    return s && s->enabled;
}

void Animation::OnEnable() {
    Animated::OnEnable();
    // Something already playing is not restarted.
    if (playAutomatically && _default && !IsPlaying()) Play();
}

void Animation::Sample() { Pose(); }

void Animation::Pose() {
    PoseMixer& mixer = Mixer();
    mixer.Begin();
    for (auto& s : _states) {
        if (!s.enabled || s.weight <= 0) continue;
        if (s.binding < 0) s.binding = mixer.Bind(s.clip);
        mixer.Add(s.binding, s.clip->WrapTime(s.time, ModeOf(s)), s.weight);
    }
    mixer.Apply();
}

void Animation::Advance(float seconds) {
    if (!IsPlaying()) return;
    PoseMixer& mixer = Mixer();
    for (auto& s : _states) {
        if (!s.enabled) continue;
        if (s.fadeSpeed > 0) {
            s.weight = s.fadeTarget > s.weight ? std::min(s.fadeTarget, s.weight + s.fadeSpeed * seconds)
                                               : std::max(s.fadeTarget, s.weight - s.fadeSpeed * seconds);
            // The clamping above lands exactly on the target, so comparing floats for equality is
            // sound.
            if (s.weight == s.fadeTarget) s.fadeSpeed = 0;
            if (s.weight <= 0) {
                s.enabled = false;
                continue;
            }
        }
        const float from = s.time;
        s.time += seconds * s.speed;
        const WrapMode mode = ModeOf(s);
        const float length = s.Length();
        const bool once = mode == WrapMode::Once;
        const bool ended = once && (s.speed >= 0 ? s.time >= length : s.time <= 0);
        // Events fire only when playing forwards, and never past the end of a Once clip.
        if (s.speed >= 0) mixer.FireEvents(*s.clip, from, ended ? length : s.time, ended);
        // Clamped so the last pose is exact: 2.21 s into a 2.2 s clip poses at 2.2.
        if (ended) s.time = s.speed >= 0 ? length : 0;
    }
    Pose();
    // A clip that has run out stops after its last pose has been applied.
    for (auto& s : _states) {
        // Clamped times still pass this test. It has to follow Pose, which skips disabled states.
        if (s.enabled && ModeOf(s) == WrapMode::Once && (s.speed >= 0 ? s.time >= s.Length() : s.time <= 0)) {
            s.enabled = false;
            s.time = 0;
        }
    }
}

} // namespace engine
