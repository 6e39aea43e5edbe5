#pragma once

#include "content/models/model.h"
#include "engine/graphics/mesh_kit.h"

#include <array>
#include <string_view>

namespace content {

/// The fourteen things the shop sells.
enum class Grocery {
    Apple,
    Banana,
    Broccoli,
    Cereal,
    Bread,
    Pasta,
    Milk,
    Eggs,
    Water,
    Melon,
    Flour,
    Tea,
    Cheese,
    Coffee
};

inline constexpr std::array<Grocery, 14> AllGroceries = {
    Grocery::Apple, Grocery::Banana, Grocery::Broccoli, Grocery::Cereal, Grocery::Bread,
    Grocery::Pasta, Grocery::Milk,   Grocery::Eggs,     Grocery::Water,  Grocery::Melon,
    Grocery::Flour, Grocery::Tea,    Grocery::Cheese,   Grocery::Coffee};

/// The kinds of shelf unit; each holds the groceries of one kind.
enum class UnitKind { Fruits, Staple, Freezer };

[[nodiscard]] std::string_view GroceryName(Grocery g);
/// How many of it come in one box, which is also how many fill one shelf.
[[nodiscard]] int BoxCapacity(Grocery g);
[[nodiscard]] UnitKind UnitFor(Grocery g);
/// The size (x, y, z) in metres of the grocery as built, for packing places.
[[nodiscard]] engine::Vec3 GrocerySize(Grocery g);

/// Adds the grocery at the builder's current transform, standing on its origin, front to -z.
void BuildGrocery(engine::MeshBuilder& m, Grocery g);
/// The grocery alone; its `shadow` gives the blob shadow that grounds it.
[[nodiscard]] Model GroceryModel(Grocery g);
/// The grocery printed flat (a relief a few millimetres deep, facing -z) and fitted into a
/// `size` × `size` square centred on the current origin: the picture on a box or a poster.
void PrintGrocery(engine::MeshBuilder& m, Grocery g, float size);

} // namespace content
