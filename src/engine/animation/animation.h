#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/pose_mixer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One clip of an `Animation` player: its name there, where it is and how it plays.
struct AnimationState {
    std::string name;
    ClipPtr clip;
    float time = 0;  ///< Seconds since the clip started, unwrapped.
    float speed = 1; ///< Multiplies the frame time; negative plays backwards.
    float weight = 0;
    WrapMode wrapMode = WrapMode::Default; ///< Default: the player's mode, else the clip's.
    bool enabled = false;                  ///< Playing.

    [[nodiscard]] float Length() const { return clip ? clip->Length() : 0; }
    [[nodiscard]] float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }

private:
    friend class Animation;
    int binding = -1;
    float fadeTarget = 1;
    float fadeSpeed = 0; ///< Weight per second towards fadeTarget; 0 when not fading.
};

/// The simple clip player: clips are added by name at run time and played by name. Playing a
/// clip stops the others; a clip that does not loop stops at its end, leaving the last pose.
/// Events of a clip fire once each time playback passes them.
class Animation : public Animated {
public:
    Animation()
        : Animated(AnimationPass::Players) {}

    /// Plays the default clip when enabled.
    bool playAutomatically = true;
    /// Applies to clips whose state says Default; Default here means each clip's own mode.
    WrapMode wrapMode = WrapMode::Default;

    /// The default clip (also added under its own name).
    void SetClip(ClipPtr clip);
    [[nodiscard]] const ClipPtr& Clip() const { return _default; }

    /// Adds (or replaces) a clip under `name`.
    void AddClip(ClipPtr clip, std::string name);
    void RemoveClip(std::string_view name);
    [[nodiscard]] int ClipCount() const { return static_cast<int>(_states.size()); }
    [[nodiscard]] AnimationState* State(std::string_view name);
    [[nodiscard]] const AnimationState* State(std::string_view name) const;

    /// Plays a clip from its start and stops all others; an empty name plays the default clip.
    /// False when there is no such clip.
    bool Play(std::string_view name = {});
    /// Fades `name` in over `seconds` while every other clip fades out.
    bool CrossFade(std::string_view name, float seconds = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    /// Poses the objects at the playing clips' current times without moving time on.
    void Sample();

    void Advance(float seconds) override;

protected:
    void OnEnable() override;

private:
    AnimationState* Find(std::string_view name);
    PoseMixer& Mixer();
    [[nodiscard]] WrapMode ModeOf(const AnimationState& state) const;
    void Pose();

    std::vector<AnimationState> _states;
    ClipPtr _default;
    std::optional<PoseMixer> _mixer;
};

} // namespace engine
