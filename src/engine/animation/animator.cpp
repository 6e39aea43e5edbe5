/*
 * Plays a controller's states on one object. Setup copies the parameters, binds the clips and
 * creates the behaviours, then enters the default state. Each Advance steps the current state, and
 * the next one during a fade, fires their events, finishes the fade or looks for a transition,
 * poses the object and updates the behaviours. Progress is kept in passes of a state rather than
 * seconds, so a state whose length changes with a blend parameter keeps its place. A next state of
 * -1 means that no fade is running.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
/// States without motion still take time, so exit times work on them.
constexpr float kEmptyStateLength = 1.0f;
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : Animator() {
    _controller = std::move(controller);
}

// 32-bit FNV-1a. The cast to unsigned char keeps bytes above 127 from being sign-extended, and the
// unsigned multiply wraps by definition, so a name gives the same number wherever char is signed
// or not.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the controller is replaced: Exit reads the state from the old controller
    // and calls the behaviours made for it.
    if (_ready && _current.state >= 0) Exit(_current);
    _controller = std::move(controller);
    _ready = false;
    // Binding numbers belong to one mixer, so the new controller starts with a fresh one. An
    // inactive animator leaves the rebuild to the next call that runs Setup.
    _mixer.reset();
    if (IsActiveAndEnabled()) Setup();
}

void Animator::Setup() {
    if (_ready || !_controller) return;
    // Set before the work below because Enter, at the end, runs behaviours that may set
    // parameters, and the setters call Setup again. With the flag still clear that would recurse.
    _ready = true;
    if (!_mixer) _mixer.emplace(Owner());
    const auto& states = _controller->States();
    _params.clear();
    for (const auto& p : _controller->Parameters())
        _params.push_back({StringToHash(p.name), p.type, p.defaultValue});
    _bindings.assign(states.size(), {});
    _behaviours.clear();
    _behaviours.resize(states.size());
    std::size_t most = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        if (s.blendParameter.empty()) {
            if (s.clip) _bindings[i].push_back(_mixer->Bind(s.clip));
        } else {
            // A child without a clip still takes a slot, as -1, so that binding i belongs to blend
            // child i. Sample relies on this.
            for (const auto& child : s.blend)
                _bindings[i].push_back(child.clip ? _mixer->Bind(child.clip) : -1);
        }
        most = std::max(most, s.blend.size());
        for (const auto& make : s.behaviours)
            _behaviours[i].push_back(make());
    }
    // Room for the largest blend, so that the scratch list need not grow during playback.
    _weights.reserve(most);
    _current = {};
    _next = {};
    const int first = _controller->DefaultStateIndex();
    if (first >= 0) {
        _current.state = first;
        // Comes last because the behaviours may read or set parameters and ask for the current
        // state.
        Enter(_current);
    }
}

void Animator::OnEnable() {
    Animated::OnEnable();
    Setup();
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // Makes the next Setup rebuild the parameters from their defaults and enter the default state
    // again.
    _ready = false;
    _current = {};
    _next = {};
}

// Parameters.

Animator::Param* Animator::Find(int hash) {
    // Lets a parameter be set before the animator is first enabled: the list is built here, and
    // the later OnEnable finds it ready and keeps the value. The const overload cannot do this, so
    // getters give 0 or false until something has run Setup.
    Setup();
    for (auto& p : _params) {
        if (p.hash == hash) return &p;
    }
    return nullptr;
}

const Animator::Param* Animator::Find(int hash) const {
    for (const auto& p : _params) {
        if (p.hash == hash) return &p;
    }
    return nullptr;
}

// The type must match exactly: setting a float on an Int parameter logs a warning and changes
// nothing. Getters do not check the type, so GetInt on a float of 2.7 gives 2.
Animator::Param* Animator::FindTyped(int hash, ParameterType type, std::string_view name) {
    Param* p = Find(hash);
    if (p && p->type == type) return p;
    Log::Warning("animator on " + Owner().Name() + " has no such parameter " +
                 (name.empty() ? std::to_string(hash) : std::string(name)));
    return nullptr;
}

void Animator::SetValue(int hash, std::string_view name, ParameterType type, float value) {
    if (Param* p = FindTyped(hash, type, name)) p->value = value;
}

void Animator::SetFloat(int id, float value) { SetValue(id, {}, ParameterType::Float, value); }
void Animator::SetInt(int id, int value) { SetValue(id, {}, ParameterType::Int, static_cast<float>(value)); }
void Animator::SetBool(int id, bool value) { SetValue(id, {}, ParameterType::Bool, value ? 1.0f : 0.0f); }
void Animator::SetTrigger(int id) { SetValue(id, {}, ParameterType::Trigger, 1); }
void Animator::ResetTrigger(int id) { SetValue(id, {}, ParameterType::Trigger, 0); }
float Animator::GetFloat(int id) const {
    const Param* p = Find(id);
    return p ? p->value : 0;
}
int Animator::GetInt(int id) const {
    const Param* p = Find(id);
    return p ? static_cast<int>(p->value) : 0;
}
bool Animator::GetBool(int id) const {
    const Param* p = Find(id);
    return p && p->value != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    SetValue(StringToHash(name), name, ParameterType::Float, value);
}
void Animator::SetInt(std::string_view name, int value) {
    SetValue(StringToHash(name), name, ParameterType::Int, static_cast<float>(value));
}
void Animator::SetBool(std::string_view name, bool value) {
    SetValue(StringToHash(name), name, ParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetTrigger(std::string_view name) { SetValue(StringToHash(name), name, ParameterType::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { SetValue(StringToHash(name), name, ParameterType::Trigger, 0); }
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
int Animator::GetInt(std::string_view name) const { return GetInt(StringToHash(name)); }
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }

// The fallback covers both an empty name and a name the controller has no parameter for. Any
// parameter type is accepted.
float Animator::ParamOr(const std::string& name, float fallback) const {
    if (name.empty()) return fallback;
    const Param* p = Find(StringToHash(name));
    return p ? p->value : fallback;
}

// States.

void Animator::BlendWeights(int state, std::vector<float>& out) const {
    // Needs the children in ascending threshold order. At most two neighbours get weight and the
    // weights add up to 1: with thresholds 0, 2 and 6 and a value of 3, t is 0.25 and the weights
    // are 0, 0.75 and 0.25. Values outside the range go wholly to the first or last child.
    const AnimatorState& s = _controller->States()[state];
    out.assign(s.blend.size(), 0.0f);
    if (s.blend.empty()) return;
    const float v = ParamOr(s.blendParameter, 0);
    if (v <= s.blend.front().threshold) {
        out.front() = 1;
        return;
    }
    if (v >= s.blend.back().threshold) {
        out.back() = 1;
        return;
    }
    for (std::size_t i = 0; i + 1 < s.blend.size(); ++i) {
        const float a = s.blend[i].threshold, b = s.blend[i + 1].threshold;
        if (v >= a && v <= b) {
            // Two children may share a threshold; the test avoids dividing by zero and gives the
            // first of them full weight.
            const float t = b > a ? (v - a) / (b - a) : 0;
            out[i] = 1 - t;
            out[i + 1] = t;
            return;
        }
    }
}

float Animator::StateLength(int state) const {
    const AnimatorState& s = _controller->States()[state];
    if (s.blendParameter.empty()) {
        const float length = s.clip ? s.clip->Length() : 0;
        return length > 0 ? length : kEmptyStateLength;
    }
    // Const scratch would be shared; blends are short, so a small local walk suffices.
    const float v = ParamOr(s.blendParameter, 0);
    float length = 0;
    if (s.blend.empty()) return kEmptyStateLength;
    auto len = [](const BlendChild& c) { return c.clip ? c.clip->Length() : 0.0f; };
    if (v <= s.blend.front().threshold)
        length = len(s.blend.front());
    else if (v >= s.blend.back().threshold)
        length = len(s.blend.back());
    else {
        for (std::size_t i = 0; i + 1 < s.blend.size(); ++i) {
            const float a = s.blend[i].threshold, b = s.blend[i + 1].threshold;
            if (v >= a && v <= b) {
                const float t = b > a ? (v - a) / (b - a) : 0;
                // Lengths mix with the same weights as the poses: clips of 1 s and 2 s at t 0.25
                // make a pass of 1.25 s. The clips are sampled at one shared fraction, so they
                // stay in step.
                length = len(s.blend[i]) * (1 - t) + len(s.blend[i + 1]) * t;
                break;
            }
        }
    }
    // The result is always above zero, which Advance needs because it divides by it.
    return length > 0 ? length : kEmptyStateLength;
}

float Animator::StateSpeed(int state) const {
    const AnimatorState& s = _controller->States()[state];
    return s.speed * ParamOr(s.speedParameter, 1);
}

float Animator::CycleOffset(int state) const {
    const AnimatorState& s = _controller->States()[state];
    return ParamOr(s.cycleOffsetParameter, s.cycleOffset);
}

AnimatorStateInfo Animator::Info(const Playing& playing) const {
    AnimatorStateInfo info;
    // With nothing playing the caller gets the defaults: an empty name and a length of 0.
    if (!_controller || playing.state < 0) return info;
    const AnimatorState& s = _controller->States()[playing.state];
    // A view into the controller's own state, so it must not outlive the controller.
    info.name = s.name;
    info.nameHash = StringToHash(s.name);
    info.normalizedTime = playing.normalized + CycleOffset(playing.state);
    info.length = StateLength(playing.state);
    info.speed = StateSpeed(playing.state);
    info.loop = s.Loops();
    return info;
}

AnimatorStateInfo Animator::CurrentStateInfo() const { return Info(_current); }

std::optional<AnimatorStateInfo> Animator::NextStateInfo() const {
    if (_next.state < 0) return std::nullopt;
    return Info(_next);
}

bool Animator::IsInState(std::string_view name) const {
    return (_current.state >= 0 && Info(_current).name == name) || (_next.state >= 0 && Info(_next).name == name);
}

Transform* Animator::Bone(std::string_view name) const {
    std::vector<Transform*> stack{&Owner().GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t != &Owner().GetTransform() && t->Owner().Name() == name) return t;
        // Pushed last to first so that the first child is popped, and its whole subtree searched,
        // before its siblings.
        for (int i = t->ChildCount() - 1; i >= 0; --i)
            stack.push_back(&t->Child(i));
    }
    return nullptr;
}

// Callbacks.

void Animator::Enter(const Playing& playing) {
    if (playing.state < 0) return;
    const AnimatorStateInfo info = Info(playing);
    // One behaviour throwing a standard exception is logged and does not keep the rest from being
    // called. Exit and Update work the same way.
    for (auto& b : _behaviours[playing.state]) {
        try {
            b->OnStateEnter(*this, info);
        } catch (const std::exception& e) {
            Hooks::LogException(e);
        }
    }
}

void Animator::Exit(const Playing& playing) {
    if (playing.state < 0 || playing.state >= static_cast<int>(_behaviours.size())) return;
    const AnimatorStateInfo info = Info(playing);
    for (auto& b : _behaviours[playing.state]) {
        try {
            b->OnStateExit(*this, info);
        } catch (const std::exception& e) {
            Hooks::LogException(e);
        }
    }
}

void Animator::Update(const Playing& playing) {
    if (playing.state < 0) return;
    const AnimatorStateInfo info = Info(playing);
    for (auto& b : _behaviours[playing.state]) {
        try {
            b->OnStateUpdate(*this, info);
        } catch (const std::exception& e) {
            Hooks::LogException(e);
        }
    }
}

// Playback.

void Animator::Play(std::string_view state, float normalizedTime) {
    Setup();
    const int index = _controller ? _controller->StateIndex(state) : -1;
    if (index < 0) {
        Log::Warning("animator on " + Owner().Name() + " has no state " + std::string(state));
        return;
    }
    // The state being faded to has already been entered, so it gets its exit call too.
    if (_next.state >= 0) Exit(_next);
    Exit(_current);
    _next = {};
    // The previous time starts equal to the current one, so a jump to 0.5 does not fire the events
    // of the first half.
    _current = {index, normalizedTime, normalizedTime};
    Enter(_current);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    Setup();
    const int index = _controller ? _controller->StateIndex(state) : -1;
    if (index < 0) {
        Log::Warning("animator on " + Owner().Name() + " has no state " + std::string(state));
        return;
    }
    // There is nothing to fade from, or no time to fade in, so this becomes a plain jump.
    if (_current.state < 0 || seconds <= 0) {
        Play(state, normalizedTime);
        return;
    }
    // Only two states can be blended at once. A fade under way is completed first: its target
    // becomes current, and the new fade starts from there.
    if (_next.state >= 0) Finish();
    Begin(index, normalizedTime, seconds);
}

void Animator::Begin(int state, float normalizedTime, float duration) {
    _next = {state, normalizedTime, normalizedTime};
    _fadeElapsed = 0;
    _fadeDuration = duration;
    // The new state is entered when the fade starts and the old one is exited when it ends, so
    // both are live in between. Play uses the other order, exit and then enter.
    Enter(_next);
    if (duration <= 0) Finish();
}

void Animator::Finish() {
    // The states are switched before the exit call, so a behaviour that asks for the current state
    // there sees the new one.
    const Playing old = _current;
    _current = _next;
    _next = {};
    Exit(old);
}

// All conditions must hold, so a transition without conditions passes. A parameter the controller
// does not have makes its condition fail in every mode. Bools and triggers are stored as 0 or 1,
// which is why If and IfNot compare with zero.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const Param* p = Find(StringToHash(c.parameter));
        if (!p) return false;
        switch (c.mode) {
        case ConditionMode::If:
            if (p->value == 0) return false;
            break;
        case ConditionMode::IfNot:
            if (p->value != 0) return false;
            break;
        case ConditionMode::Greater:
            if (!(p->value > c.threshold)) return false;
            break;
        case ConditionMode::Less:
            if (!(p->value < c.threshold)) return false;
            break;
        case ConditionMode::Equals:
            if (p->value != c.threshold) return false;
            break;
        case ConditionMode::NotEqual:
            if (p->value == c.threshold) return false;
            break;
        }
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t) const {
    if (!t.hasExitTime) return true;
    const float now = _current.normalized, before = _current.previous;
    // With an exit time of 0.75, a step from 1.7 to 1.8 passes: the floors of 0.95 and 1.05
    // differ. The next step to 1.9 does not, so other conditions must hold on the very step that
    // crosses. An exit time of 1 or more, or a state that does not loop, uses the plain test
    // below, which stays true once reached.
    if (_controller->States()[_current.state].Loops() && t.exitTime < 1) {
        // Once per loop, when the fraction passes the exit time.
        return std::floor(now - t.exitTime) > std::floor(before - t.exitTime) ||
               (before == 0 && now >= t.exitTime && t.exitTime <= 0);
    }
    return now >= t.exitTime;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        Param* p = Find(StringToHash(c.parameter));
        // Called only for the transition that is taken; a trigger tested by a transition that
        // fails stays set for a later step.
        if (p && p->type == ParameterType::Trigger) p->value = 0;
    }
}

void Animator::EvaluateTransitions() {
    const auto& states = _controller->States();
    const std::string& currentName = states[_current.state].name;
    // Transitions from any state come first, then those of the current state, each in order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : _controller->Transitions()) {
            const bool any = t.from.empty();
            if (any != (pass == 0)) continue;
            if (!any && t.from != currentName) continue;
            const int to = _controller->StateIndex(t.to);
            if (to < 0) continue;
            // Without this check an any-state transition would restart its own target on each
            // evaluation while its conditions hold.
            if (any && to == _current.state && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t) || !ExitTimeReached(t)) continue;
            // Cleared before Begin, so a trigger that a behaviour sets in its enter call is kept
            // for the next transition.
            ConsumeTriggers(t);
            Begin(to, t.offset, t.duration);
            // The first match wins. The walk must stop here, since Begin may already have changed
            // the current state.
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    Setup();
    if (!_controller || _current.state < 0) return;
    const float dt = seconds * speed;
    auto step = [&](Playing& p) {
        p.previous = p.normalized;
        // Seconds become passes: 0.1 s at state speed 2 in a 4 s state adds 0.05.
        p.normalized += dt * StateSpeed(p.state) / StateLength(p.state);
    };
    step(_current);
    FireEvents(_current, false);
    if (_next.state >= 0) {
        step(_next);
        FireEvents(_next, false);
        // The fade clock follows the animator's speed but not the speed of either state.
        _fadeElapsed += dt;
        if (_fadeElapsed >= _fadeDuration) Finish();
    } else {
        // Transitions are looked for only outside a fade, so a trigger set during one waits until
        // it has ended. A state begun here is posed at its start offset and first steps on the
        // next Advance.
        EvaluateTransitions();
    }
    Sample();
    // Copies, because a behaviour's update may call Play or CrossFade. Both updates then still
    // report the states that were just posed.
    const Playing current = _current;
    const Playing next = _next;
    Update(current);
    if (next.state >= 0) Update(next);
}

void Animator::Sample() {
    PoseMixer& mixer = *_mixer;
    mixer.Begin();
    // A fade 0.1 s into 0.4 s gives 0.25, so the current state is added at 0.75 and the next at
    // 0.25.
    const float fade = _next.state >= 0 && _fadeDuration > 0 ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 0;
    auto add = [&](const Playing& p, float weight) {
        if (p.state < 0 || weight <= 0) return;
        const AnimatorState& s = _controller->States()[p.state];
        const float n = p.normalized + CycleOffset(p.state);
        const auto& bindings = _bindings[p.state];
        auto time = [&](const ClipPtr& clip) {
            const float length = clip->Length();
            // For a 2 s clip, 2.25 passes sample at 0.5 s when the state loops and at 2 s, the
            // last pose, when it does not. The state decides this, not the clip's own wrap mode.
            return s.Loops() ? clip->WrapTime(n * length, WrapMode::Loop) : std::clamp(n, 0.0f, 1.0f) * length;
        };
        if (s.blendParameter.empty()) {
            // A state without a clip has no binding and adds nothing to the pose.
            if (!bindings.empty()) mixer.Add(bindings[0], time(s.clip), weight);
            return;
        }
        BlendWeights(p.state, _weights);
        for (std::size_t i = 0; i < s.blend.size(); ++i) {
            // The test for -1 also keeps the time lambda from being given a null clip.
            if (bindings[i] >= 0 && _weights[i] > 0)
                mixer.Add(bindings[i], time(s.blend[i].clip), weight * _weights[i]);
        }
    };
    add(_current, 1 - fade);
    add(_next, fade);
    mixer.Apply();
}

void Animator::FireEvents(const Playing& playing, bool /*rewound*/) {
    if (playing.state < 0) return;
    const AnimatorState& s = _controller->States()[playing.state];
    const ClipPtr* clip = &s.clip;
    if (!s.blendParameter.empty()) {
        // A blend reports the events of its strongest clip.
        BlendWeights(playing.state, _weights);
        if (_weights.empty()) return;
        // On a tie max_element picks the earlier child.
        const auto strongest = std::max_element(_weights.begin(), _weights.end()) - _weights.begin();
        clip = &s.blend[strongest].clip;
    }
    if (!*clip || (*clip)->Events().empty()) return;
    const float length = (*clip)->Length();
    const float offset = CycleOffset(playing.state);
    float from = (playing.previous + offset) * length, to = (playing.normalized + offset) * length;
    if (s.Loops()) {
        // The range is handed over unwrapped: from 1.9 to 2.1 passes of a 2 s clip is 3.8 to 4.2
        // s.
        _mixer->FireEvents(**clip, from, to, false);
    } else if (from < length) {
        // When a step from 0.95 to 1.05 passes ends a 2 s clip, the range is cut to 1.9 to 2 s and
        // marked as reaching the end. The next step starts at or past the length and is skipped,
        // so the end is reported once.
        const bool atEnd = to >= length;
        _mixer->FireEvents(**clip, from, std::min(to, length), atEnd);
    }
}

} // namespace engine
