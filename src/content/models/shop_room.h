#pragma once

#include "content/models/model.h"

namespace content {

/// The shop's size, metres: the floor runs from -Width/2 to Width/2 in x and from -Depth/2 to
/// Depth/2 in z, the glass front at z = Depth/2 with the street beyond it.
inline constexpr float ShopWidth = 10;
inline constexpr float ShopDepth = 12;
inline constexpr float ShopHeight = 3.3f;

/// The shop's room: checker tile floor, walls with their wainscot, bands and scalloped trim,
/// the ceiling with beams, pendant lamps and bunting, posters, a band of windows round the back
/// corner on the right, and the glass front with its door and the scalloped awning outside. Its
/// origin is the middle of the floor.
/// Places (each a place for the model of that name, its front turned the way it should face):
/// - "unit.fruits.0" .. "unit.fruits.2", "unit.staple.0" .. 2, "unit.freezer.0" .. 2: shelf units,
///   in the order they are bought;
/// - "till" (the till counter; its queue then runs along -z), "storage" (the box storage), "bin",
///   "openSign" (the door's sign, at its nail);
/// - "player" (where the player starts, +z the way they look), "entrance" (just inside the door) and
///   "exit" (just outside it, on the pavement), "customers.spawn" and "customers.exit" (on the pavement
///   under the awning, left and right of the door: where shoppers appear and where they leave), "poster0.text" ..
///   "poster5.text" (each poster's caption).
[[nodiscard]] Model ShopRoom();

/// What is seen through the glass front: pavement, road, a row of house fronts, trees, a lamp
/// post, a parked car, sky and clouds. In the room's space (it starts at the glass front and runs
/// along +z), kept apart so the scene can tint it at dusk. Places: "street.left" and
/// "street.right", the ends of the line along the pavement where passers-by walk, 1.8 m beyond
/// the door's "exit".
[[nodiscard]] Model Street();

/// The two sides of the back corner on the right, each seen through its band of windows.
enum class YardSide { Back, Side };

/// The houses and trees seen through the windows on one side of the back corner on the right, in
/// the room's space; drawn apart from the street, from the other side and from the backdrop behind
/// them, so that a view that looks away from them leaves them out.
[[nodiscard]] Model Yard(YardSide side);

/// The sky and the ground behind one side's houses: the pavement along the wall and a lane beyond.
[[nodiscard]] Model YardBackdrop(YardSide side);

/// The lights that come on at dusk, all soft and glowing, in the room's space: a warm glow under
/// each pendant lamp's shade and its pool on the floor, the lit windows of the street's and the
/// yard's houses and the street lamp's halo. Its only mesh is the transparent one; the scene
/// fades it in as the day darkens.
[[nodiscard]] Model DuskLights();

} // namespace content
