#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/pose_mixer.h"
#include "engine/animation/timeline.h"
#include "engine/core/callback.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Plays a `Timeline` on its object: poses the animation tracks' targets and shows or hides the
/// activation tracks' targets according to the time, which runs at the playback speed.
class Director : public Animated {
public:
    Director()
        : Animated(AnimationPass::Timeline) {}

    bool playOnAwake = true;
    DirectorWrap wrapMode = DirectorWrap::None;
    /// Raised when playback ends by itself or is stopped.
    CallbackList<> stopped;

    void SetTimeline(std::shared_ptr<const Timeline> timeline);
    [[nodiscard]] const std::shared_ptr<const Timeline>& GetTimeline() const { return _timeline; }

    void Play();
    void Pause() { _playing = false; }
    void Resume() { _playing = _timeline != nullptr; }
    /// Stops and rewinds; the objects keep their last pose.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _playing; }

    [[nodiscard]] float Time() const { return _time; }
    /// Moves to a time and poses the objects there.
    void SetTime(float seconds);
    [[nodiscard]] float Duration() const { return _timeline ? _timeline->Duration() : 0; }
    /// Timeline seconds per second; 0 holds, values above 1 hurry.
    void SetSpeed(float speed) { _speed = speed; }
    [[nodiscard]] float Speed() const { return _speed; }
    /// The director's playback graph has one root, its timeline, at index 0: the speed of root
    /// `root` is the playback speed, and an index that names no root changes nothing.
    [[nodiscard]] static constexpr int RootCount() { return 1; }
    void SetRootSpeed(int root, float speed) {
        if (root >= 0 && root < RootCount()) SetSpeed(speed);
    }
    /// Poses the objects at the current time.
    void Evaluate();

    void Advance(float seconds) override;

protected:
    void OnEnable() override;

private:
    struct Bound {
        const TimelineTrack* track = nullptr;
        Ref<SceneObject> target;
        std::optional<PoseMixer> mixer;
        std::vector<int> bindings; ///< One per clip of the track.
    };
    void Bind();

    std::shared_ptr<const Timeline> _timeline;
    std::vector<Bound> _bound;
    float _time = 0;
    float _speed = 1;
    bool _playing = false;
};

} // namespace engine
