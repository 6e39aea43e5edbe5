/*
 * Finds a walkable direction near the wanted one by fanning rays around the vertical axis and
 * averaging the directions whose downward probe hits. CalculateDirection builds the fan and asks
 * CanMove about each direction; neither keeps state between calls.
 */
#include "game/framework/observables/character_helper.h"

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Drovi::Engine {

namespace {
constexpr float EPSILON = 0.00001f;

engine::Vec3 Normalized(engine::Vec3 v) {
    const float length = glm::length(v);
    // A near-zero length gives the zero vector instead of a division by almost nothing, which also
    // covers fan directions that cancel out.
    return length > EPSILON ? v / length : engine::Vec3(0);
}
} // namespace

engine::Vec3 CharacterHelper::CalculateDirection(engine::Vec3 input, engine::Vec3 position,
                                                 const CalculateDirectionSettings& settings) {
    engine::Vec3 sum(0);
    int count = 0;
    for (int i = 0; i <= settings.RaysCount; ++i) {
        const float share =
            settings.RaysCount == 0
                ? 1.0f
                : std::clamp(static_cast<float>(i) / static_cast<float>(settings.RaysCount), 0.0f, 1.0f);
        // With RaysCount 4 and PlusMinusAngle 60, the shares 0, 0.25, 0.5, 0.75 and 1 give -60,
        // -30, 0, 30 and 60 degrees.
        const float angle = 2 * settings.PlusMinusAngle * share - settings.PlusMinusAngle;
        const engine::Vec3 direction = Normalized(engine::AngleAxis(angle, engine::Vec3(0, 1, 0)) * input);
        if (CanMove(direction, position, settings)) {
            sum += direction;
            ++count;
        }
    }
    // The floor of 1 avoids 0/0 when no probe hit.
    return Normalized(sum / static_cast<float>(std::max(count, 1)));
}

bool CharacterHelper::CanMove(engine::Vec3 direction, engine::Vec3 position,
                              const CalculateDirectionSettings& settings) {
    const engine::Vec3 start =
        position + engine::Vec3(0, settings.RaycastingPositionY, 0) + direction * settings.RaycastingRadius;
    return engine::PhysicsWorld::Get()
        .Raycast(start, engine::Vec3(0, -1, 0), settings.RaycastingDepth, settings.Layers)
        .has_value();
}

} // namespace Drovi::Engine
