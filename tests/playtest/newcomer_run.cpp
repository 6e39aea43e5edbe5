/*
 * Supplies uneven frame times for a playtest and takes a single picture of a running game through
 * a temporary GL device.
 */
#include "playtest/newcomer_run.h"

#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"

#include <cstdio>
#include <memory>
#include <random>

namespace playtest {

std::function<float()> RealWindowFrames(std::uint64_t seed) {
    // Copies of the returned function share this generator, so they continue one sequence instead
    // of each repeating it.
    auto random = std::make_shared<std::mt19937_64>(seed * 7919 + 17);
    return [random] {
        std::uniform_real_distribution<float> roll(0, 1);
        const float r = roll(*random);
        // One roll picks the band, a second the spread: 0.7 misses this band and gives 33 to 39
        // ms.
        if (r < 0.55f) return 1.0f / 60.0f + roll(*random) * 0.004f;
        if (r < 0.9f) return 1.0f / 30.0f + roll(*random) * 0.006f;
        return 0.040f + roll(*random) * 0.020f;
    };
}

bool SavePicture(testing_support::GameProcess& game, const std::filesystem::path& file) {
    try {
        engine::HeadlessGlContext gl;
        auto device = std::make_shared<engine::GlRenderDevice>();
        auto& graphics = game.Modules().graphics;
        graphics.SetDevice(device);
        game.Step();
        const bool saved = graphics.SaveScreenshot(file.string());
        // Detached before gl goes out of scope, since the game plays on without that context.
        graphics.SetDevice(nullptr);
        return saved;
    } catch (const engine::GlUnavailable& e) {
        std::fprintf(stderr, "playtest: no picture: %s\n", e.what());
        return false;
    }
}

} // namespace playtest
