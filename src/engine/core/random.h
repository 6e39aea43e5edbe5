#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace engine {

/// The run's random numbers: one seeded generator, so one seed always gives one run.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// A float from [min, max].
    static float Range(float min, float max);
    /// An integer from [min, max) (max excluded, like a count).
    static int Range(int min, int max);
    /// A float from [0, 1].
    static float Value();
    /// A uniformly distributed point inside the unit circle.
    static glm::vec2 InsideUnitCircle();
    static std::mt19937_64& Generator();
    /// An integer from [min, max) for what only the senses meet (which clip of a sound plays),
    /// from a stream of its own: a sound played or not never changes what the game decides.
    /// `Seed` seeds it too.
    static int SensoryRange(int min, int max);
};

} // namespace engine
