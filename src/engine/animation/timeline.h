#pragma once

#include "engine/animation/animation_clip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A stretch of a track: from `start` for `duration` seconds of the timeline.
struct TimelineClip {
    float start = 0;
    float duration = 0;
    ClipPtr clip;      ///< For animation tracks.
    float clipIn = 0;  ///< Clip seconds at the stretch's start.
    float speed = 1;   ///< Clip seconds per timeline second.
    float easeIn = 0;  ///< Seconds over which the clip fades in at its start.
    float easeOut = 0; ///< Seconds over which it fades out at its end.
};

enum class TrackKind : std::uint8_t {
    Animation,  ///< Plays its clips on the target.
    Activation, ///< Shows the target during its clips and hides it elsewhere.
};

/// A row of a timeline: clips bound to one object below the director ("" for its own object).
struct TimelineTrack {
    TrackKind kind = TrackKind::Animation;
    std::string target;
    std::vector<TimelineClip> clips;
};

/// What a director does when its time reaches the end.
enum class DirectorWrap : std::uint8_t { None, Hold, Loop };

/// A sequence of clips and activations on a time line, played by a `Director`.
class Timeline {
public:
    explicit Timeline(std::string name = {})
        : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    TimelineTrack& AddTrack(TrackKind kind, std::string target);
    [[nodiscard]] const std::vector<TimelineTrack>& Tracks() const { return _tracks; }
    /// Seconds: the end of the last clip.
    [[nodiscard]] float Duration() const;

private:
    std::string _name;
    std::vector<TimelineTrack> _tracks;
};

} // namespace engine
