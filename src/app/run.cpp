/*
 * Starts the host and loops until the game asks to quit, timing each frame with a steady clock.
 */
#include "app/run.h"

#include "app/game_host.h"
#include "engine/scene/application.h"

#include <chrono>
#include <cstdio>

namespace app {

int Run(const Options& options, const std::string& executable) {
    std::string error;
    const auto host = GameHost::Start({.options = options, .executable = executable}, error);
    if (!host) {
        std::fprintf(stderr, "corner-market: %s\n", error.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!host->App().QuitRequested()) {
        host->Pump();
        // Read after the events, once per turn, so `dt` spans everything since the last reading,
        // drawing and presenting included.
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        host->App().Frame(dt);
        host->Present();
    }
    return 0;
}

} // namespace app
