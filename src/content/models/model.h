#pragma once

#include "engine/core/math.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_kit.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The shop's models, drawn in code with the mesh kit.
///
/// Conventions shared by every model here:
/// - Metres, in the engine's left-handed space (x right, y up, z forward).
/// - The origin is where the model stands on the floor, centred under it (a hand-held or
///   counter-top model stands on its own base).
/// - The front faces -z: a viewer sees it looking along +z. To turn a model's front towards
///   the player, give its object the yaw that points its local -z at the player.
/// - Named places are in the model's space. A place's euler angles (degrees, applied z, x, y)
///   turn a thing put there; its local -z is the way the place faces.
namespace content {

/// Where something goes on a model: a position, a turn and a size for what is put there.
struct Place {
    engine::Vec3 position{0};
    engine::Vec3 eulerDegrees{0};
    float scale = 1; ///< For an item put there: its models are drawn at full size, places may shrink them.

    [[nodiscard]] engine::Mat4 Transform() const;
};

/// Places by name. A name holds one place (a sign, a stand point) or a set (a shelf's product places).
using Places = std::map<std::string, std::vector<Place>, std::less<>>;

/// A built model: one opaque mesh, the soft patches (blob shadows, glass) when it has any,
/// and its named places.
struct Model {
    engine::MeshPtr opaque;
    engine::MeshPtr transparent; ///< Null when the model has no soft patches.
    Places places;
    /// For a small model that is repeated (a grocery): the size (x, z) in metres of the soft ground
    /// shadow's core to give it with a blob shadow component, instead of a patch in its mesh.
    engine::Vec2 shadow{0};

    /// The one place of that name; throws std::out_of_range when there is none.
    [[nodiscard]] const Place& At(std::string_view name) const;
    /// The places of that name, or an empty set.
    [[nodiscard]] const std::vector<Place>& All(std::string_view name) const;
    [[nodiscard]] std::size_t TriangleCount() const;
    [[nodiscard]] engine::Bounds GetBounds() const;
};

/// The place at `local` in the builder's current transform, turned as that transform is.
Place Mark(const engine::MeshBuilder& builder, engine::Vec3 local = engine::Vec3(0));

/// A heart's outline in the x-y plane, its point down: two lobes of radius `r` metres.
std::vector<engine::Vec2> Heart(float r);

/// Takes what a builder holds as a model, with `places`.
Model Finish(const engine::MeshBuilder& builder, Places places = {});

/// A grid of `count` places over a `width` × `depth` area centred on the origin (x across, z deep),
/// for items of size `item` (x, y, z in metres), stacked in layers while they stay under `height`.
/// The arrangement chosen lets the items be as large as possible, but never over `maxScale`.
std::vector<Place> PackPlaces(int count, float width, float depth, float height, engine::Vec3 item,
                              float maxScale = 1.0f);

} // namespace content
