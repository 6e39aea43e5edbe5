#pragma once

#include "content/models/groceries.h"
#include "content/models/model.h"
#include "game/framework/game_enums.h"

#include <optional>
#include <string>

namespace engine {
class Transform;
}
class ItemStorage;
class BoxStorage;
class TrashCan;
class SignBoard;

namespace content {

/// The grocery drawn for a product of the catalogue; none for `NoType`.
[[nodiscard]] std::optional<Grocery> GroceryOf(ProductType product);
[[nodiscard]] ProductType ProductOf(Grocery grocery);
[[nodiscard]] ShelfType ShelfTypeOf(UnitKind kind);

/// Adds the shop floor's templates to the resources, by the names the product catalogue gives:
/// a box of each grocery ("AppleBox") and a single item ("Apple"), and the pooled arrow that
/// marks a unit with room for the carried box.
void RegisterFloorTemplates();

/// A shelf unit of a kind at `place` under `parent`: its model and solid, three shelves with
/// their presets and price tags, the zone in front where the player stocks it and shoppers
/// stand, the stand point and the room-for-your-box arrow. It starts active.
ItemStorage& BuildShelfUnit(std::string name, engine::Transform& parent, UnitKind kind, const Place& place);
/// The pallet where bought boxes appear, with its six places and its zone.
::BoxStorage& BuildBoxStorage(engine::Transform& parent, const Place& place);
/// The bin for empty boxes.
TrashCan& BuildBin(engine::Transform& parent, const Place& place);
/// The open/closed board in the door.
SignBoard& BuildSignBoard(engine::Transform& parent, const Place& place);

} // namespace content
