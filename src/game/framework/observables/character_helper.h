#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace Drovi::Engine {

/// How `CharacterHelper` probes the ground ahead of a walker.
struct CalculateDirectionSettings {
    int RaysCount = 0;             ///< Rays spread across the fan, one more than this count.
    std::uint32_t Layers = 0;      ///< Layers the probes hit.
    float PlusMinusAngle = 0;      ///< Degrees to each side of the wanted direction.
    float RaycastingPositionY = 0; ///< Metres above the position that the probes start from.
    float RaycastingRadius = 0;    ///< Metres ahead that the probes start.
    float RaycastingDepth = 0;     ///< Metres that the probes reach down.
};

/// Ground probing for a walker: which directions near the wanted one still have ground below.
class CharacterHelper {
public:
    /// The mean of the fan's directions that have ground ahead, normalised; zero when none has.
    static engine::Vec3 CalculateDirection(engine::Vec3 input, engine::Vec3 position,
                                           const CalculateDirectionSettings& settings);
    /// Whether a ray straight down from the probe point ahead meets the ground.
    static bool CanMove(engine::Vec3 direction, engine::Vec3 position, const CalculateDirectionSettings& settings);
};

} // namespace Drovi::Engine
