#pragma once

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/framework/tweens/easing_function.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Drovi::Tweens {

/// Anything a tween can run on: its object's first component hosts the tween's routine.
class ITweenable {
public:
    virtual ~ITweenable() = default;
    [[nodiscard]] virtual engine::SceneObject& TweenObject() const = 0;
};

enum class LoopType { None = 0, Restart = 1, Increment = 2 };
/// The time step a tween advances by: scaled (`None`, `Normal`), unscaled, or the fixed step.
enum class UpdateType { None = 0, Normal = 1, Unscaled = 2, Fixed = 3 };

/// One value animation from a start to a target, or a sequence of tweens, run as a routine of
/// its host component that advances once per frame at the end of the frame. A tween starts the
/// moment it is made; setters called right after take effect before the first value.
class Tween final : public std::enable_shared_from_this<Tween> {
public:
    using ValueCallback = std::function<void(float)>;
    using Callback = std::function<void()>;

    /// A value tween. Use `TweenExtensions` to make one; the constructors do not start it.
    Tween(ITweenable& tweenable, float start, float target, float duration, ValueCallback value);
    /// A sequence of tweens, run one after another.
    Tween(ITweenable& tweenable, std::vector<std::shared_ptr<Tween>> tweens);

    /// Makes a value tween and starts it.
    static std::shared_ptr<Tween> Make(ITweenable& tweenable, float start, float target, float duration,
                                       ValueCallback value);
    /// Makes a sequence (stopping each child's own run) and starts it.
    static std::shared_ptr<Tween> Sequence(ITweenable& tweenable, std::vector<std::shared_ptr<Tween>> tweens);

    Tween& SetEase(Ease ease);
    Tween& SetEase(engine::Curve curve);
    Tween& SetLoops(int loopsCount, LoopType loopType = LoopType::Restart);
    Tween& SetUpdate(UpdateType updateType);
    Tween& OnStart(Callback callback);
    Tween& OnComplete(Callback callback);
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }

    /// Starts a new run and records it as the current one (a run still going is not stopped).
    void Play();
    /// Stops the current run (and a sequence's children) without calling any callback.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    /// Starts a run and returns its routine.
    engine::RoutineHandle StartTween();

private:
    engine::Routine ValueRun(std::shared_ptr<Tween> self);
    engine::Routine Loop();
    engine::Routine SequenceRun(std::shared_ptr<Tween> self);
    [[nodiscard]] float Step() const;
    [[nodiscard]] float Evaluate() const;
    void CallAll(const std::vector<Callback>& callbacks);
    /// Counts a finished loop; true when another loop follows.
    bool CountLoop();

    engine::Ref<engine::Component> _host;
    engine::RoutineHandle _tweenRoutine;
    Ease _ease = Ease::Linear;
    std::optional<engine::Curve> _animationCurve;
    std::vector<Callback> _onStart;
    std::vector<Callback> _onComplete;
    float _start = 0;
    float _target = 1;
    float _duration = 0;
    float _timer = 0;
    float _timeScale = 1;
    bool _isPlaying = false;
    ValueCallback _value;
    int _loopsCount = 1;
    LoopType _loopType = LoopType::Restart;
    UpdateType _updateType = UpdateType::Normal;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace Drovi::Tweens
