/*
 * Turns a frame count into a deadline on the game or fixed clock.
 */
#include "game/framework/utils/wait_for_updates.h"

#include "engine/scene/application.h"

engine::WaitUntil WaitForUpdates(int frames) {
    const engine::Time& time = engine::Application::Get().GetTime();
    // Three frames at 0.02 s set a deadline 0.06 s ahead; if the next frame takes 0.06 s, the wait
    // ends after that one.
    const float until = time.time + time.deltaTime * static_cast<float>(frames);
    return engine::Until([&time, until] { return time.time >= until; });
}

engine::WaitUntil WaitForFixedUpdates(int frames) {
    const engine::Time& time = engine::Application::Get().GetTime();
    const float until = time.fixedTime + time.fixedDeltaTime * static_cast<float>(frames);
    return engine::Until([&time, until] { return time.fixedTime >= until; });
}
