#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the running application. All values are in seconds.
struct Time {
    float deltaTime = 0;         ///< Scaled duration of the last frame.
    float unscaledDeltaTime = 0; ///< Real duration of the last frame, capped like deltaTime.
    float fixedDeltaTime = 0.02f;
    float time = 0;         ///< Scaled time since start.
    float unscaledTime = 0; ///< Real frame time since start.
    float fixedTime = 0;
    float timeScale = 1;
    double realtimeSinceStartup = 0; ///< Wall-clock seconds since start, read when asked.
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

} // namespace engine
