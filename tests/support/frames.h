#pragma once

#include <functional>

namespace testing_support {

/// Seconds of game time in each frame a test runs.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

/// Runs frames with `step` until `done` holds or `seconds` of game time pass; returns whether it held.
inline bool StepUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& step) {
    const int frames = static_cast<int>(seconds / kFrameSeconds);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

} // namespace testing_support
