/*
 * Runs value animations and sequences of them as routines on a host component. Play starts either
 * ValueRun, which repeats Loop until CountLoop says stop, or SequenceRun, which starts each child
 * and waits for it. Both kinds share the loop counter, the callbacks and the playing flag, so
 * settings apply alike to a single tween and a sequence.
 */
#include "game/framework/tweens/tween.h"

#include "engine/core/time.h"
#include "engine/scene/application.h"
#include "game/framework/tweens/tween_extensions.h"

#include <stdexcept>

namespace Drovi::Tweens {

using engine::Routine;

Tween::Tween(ITweenable& tweenable, float start, float target, float duration, ValueCallback value)
    : _host(TweenExtensions::GetHost(tweenable))
    , _start(start)
    , _target(target)
    , _duration(duration)
    , _value(std::move(value)) {}

Tween::Tween(ITweenable& tweenable, std::vector<std::shared_ptr<Tween>> tweens)
    : _host(TweenExtensions::GetHost(tweenable))
    , _tweens(std::move(tweens)) {}

std::shared_ptr<Tween> Tween::Make(ITweenable& tweenable, float start, float target, float duration,
                                   ValueCallback value) {
    auto tween = std::make_shared<Tween>(tweenable, start, target, duration, std::move(value));
    tween->Play();
    return tween;
}

std::shared_ptr<Tween> Tween::Sequence(ITweenable& tweenable, std::vector<std::shared_ptr<Tween>> tweens) {
    auto sequence = std::make_shared<Tween>(tweenable, std::move(tweens));
    // Children made by Make are already running; left alone, they would animate at the same time
    // as the sequence drives them.
    for (const auto& child : sequence->_tweens)
        child->Stop();
    sequence->Play();
    return sequence;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}
Tween& Tween::SetEase(engine::Curve curve) {
    _animationCurve = std::move(curve);
    return *this;
}
Tween& Tween::SetLoops(int loopsCount, LoopType loopType) {
    _loopsCount = loopsCount;
    _loopType = loopType;
    return *this;
}
Tween& Tween::SetUpdate(UpdateType updateType) {
    _updateType = updateType;
    return *this;
}
Tween& Tween::OnStart(Callback callback) {
    _onStart.push_back(std::move(callback));
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    _onComplete.push_back(std::move(callback));
    return *this;
}

void Tween::Play() { _tweenRoutine = StartTween(); }

engine::RoutineHandle Tween::StartTween() {
    if (!_host) throw std::logic_error("a tween needs a host component to run on");
    _isPlaying = true;
    // The run receives a shared pointer to its own tween, which keeps the tween alive while the
    // routine exists, even if the caller drops the returned one.
    auto self = shared_from_this();
    return _tweens.empty() ? _host->StartRoutine(ValueRun(self)) : _host->StartRoutine(SequenceRun(self));
}

void Tween::Stop() {
    if (_host) _tweenRoutine.Stop();
    for (const auto& child : _tweens)
        child->Stop();
}

void Tween::CallAll(const std::vector<Callback>& callbacks) {
    for (std::size_t i = 0; i < callbacks.size(); ++i)
        callbacks[i]();
}

// A count of 3 gives three passes: 3 and 2 return true, 1 returns false. A negative count keeps
// returning true, so the tween repeats until it is stopped.
bool Tween::CountLoop() {
    if (_loopsCount == 0 || _loopsCount == 1) {
        _loopsCount = 0;
        return false;
    }
    const int before = _loopsCount--;
    return before > 1 || before < 0;
}

float Tween::Step() const {
    const engine::Time& time = engine::Application::Get().GetTime();
    switch (_updateType) {
    case UpdateType::Unscaled:
        return time.unscaledDeltaTime;
    case UpdateType::Fixed:
        return time.fixedDeltaTime;
    default:
        return time.deltaTime;
    }
}

float Tween::Evaluate() const {
    // A zero duration counts as finished, which avoids dividing by zero.
    const float v = _duration > 0 ? _timer / _duration : 1.0f;
    // A curve takes precedence over the ease, and its result is used as the value itself, without
    // scaling between start and target.
    if (_animationCurve) return _animationCurve->Evaluate(v);
    const auto f = EasingFunction::GetEasingFunction(_ease);
    return f ? f(_start, _target, v) : _target;
}

Routine Tween::Loop() {
    _timer = 0;
    for (;;) {
        if (_timer >= _duration) {
            // The last step usually overshoots the duration, so the exact target is delivered here
            // instead of an eased value.
            if (_value) _value(_target);
            co_return;
        }
        if (_value) _value(Evaluate());
        _timer += Step() * _timeScale;
        co_await engine::EndOfFrame();
    }
}

Routine Tween::ValueRun(std::shared_ptr<Tween> self) {
    // Waiting a frame lets the setters chained after Make take effect first.
    co_await engine::NextFrame();
    do {
        // After a pass the timer is at or beyond the duration, so repeats skip the start callbacks
        // unless the loop type is Increment.
        if (_loopType == LoopType::Increment || _timer <= _duration / 2) {
            _isPlaying = true;
            CallAll(_onStart);
        }
        co_await Loop();
    } while (CountLoop());
    _isPlaying = false;
    CallAll(_onComplete);
    co_await engine::NextFrame();
    (void)self;
}

Routine Tween::SequenceRun(std::shared_ptr<Tween> self) {
    _isPlaying = true;
    CallAll(_onStart);
    for (;;) {
        for (std::size_t i = 0; i < _tweens.size(); ++i) {
            const std::shared_ptr<Tween> child = _tweens[i];
            // The sequence's loop and update types replace the child's own on every pass.
            child->_loopType = _loopType;
            child->_updateType = _updateType;
            child->_tweenRoutine = child->StartTween();
            const engine::RoutineHandle run = child->_tweenRoutine;
            co_await engine::Completion(run);
        }
        if (!CountLoop()) break;
        CallAll(_onStart);
    }
    _isPlaying = false;
    CallAll(_onComplete);
    (void)self;
}

} // namespace Drovi::Tweens
