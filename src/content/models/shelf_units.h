#pragma once

#include "content/models/groceries.h"
#include "content/models/model.h"

#include <string>
#include <vector>

namespace content {

inline constexpr int ShelfCount = 3;

/// The groceries a kind of unit can show, one at a time per shelf.
[[nodiscard]] const std::vector<Grocery>& UnitGroceries(UnitKind kind);
/// The name of a shelf's product places for one grocery: "shelf0.Apple" (shelf 0 is the top one).
[[nodiscard]] std::string ShelfPlaces(int shelf, Grocery g);

/// A shelf unit: three shelves, each with a price tag, a sign over them, and a place set per
/// grocery the unit holds (one box fills exactly one shelf, so a set has the box capacity).
/// Places:
/// - "shelf0" .. "shelf2": the middle of each shelf's floor, turned with it.
/// - "shelfN.<Grocery>": that shelf's product places when it shows that grocery.
/// - "tagN": the face of shelf N's price tag (glow 0.75), its scale the plate's size against the
///   bare tag's, with "tagN.name" and "tagN.price" where its two texts go, each facing -z.
/// - "sign": where the unit's sign text goes, facing -z.
/// - "stand": where a shopper stands to look at all three shelves; its +z faces the unit.
/// The fruit stand: wooden crates tilted 13 degrees towards the viewer, sign "Fresh". 1.35 × 1.5 × 0.75 m.
[[nodiscard]] Model FruitStand();
/// The pantry gondola: white shelves with tomato lips under a "Pantry" header. 1.37 × 1.68 × 0.5 m.
[[nodiscard]] Model PantryGondola();
/// The chiller: chiller blue, glass sides, lit from inside, "Chilled" header. 1.4 × 1.96 × 0.67 m.
[[nodiscard]] Model Chiller();
/// The unit of a kind.
[[nodiscard]] Model ShelfUnit(UnitKind kind);

/// The price tag alone (the plate baked into every shelf), 0.4 × 0.095 m, facing -z, its origin at its centre.
void BuildPriceTag(engine::MeshBuilder& m, float scale);

} // namespace content
