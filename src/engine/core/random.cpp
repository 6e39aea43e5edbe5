/*
 * Draws the run's random numbers from two Mersenne Twister generators, which `Seed` restarts
 * together.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
std::mt19937_64 generator{12345};
std::mt19937_64 sensory{12345 ^ 0x5EED5EEDu};
} // namespace

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
    sensory.seed(seed ^ 0x5EED5EEDu);
}
std::mt19937_64& Random::Generator() { return generator; }

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator); }

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // An empty or reversed range gives `min` without drawing, so the stream does not advance.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(generator);
}

int Random::SensoryRange(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(sensory);
}

glm::vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, a circle
    // holding a quarter of the area.
    const float r = std::sqrt(Value());
    const float a = Value() * 2.0f * std::numbers::pi_v<float>;
    return {r * std::cos(a), r * std::sin(a)};
}

} // namespace engine
