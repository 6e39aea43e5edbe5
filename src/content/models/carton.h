#pragma once

#include "content/models/groceries.h"
#include "content/models/model.h"

namespace content {

/// The cardboard box a grocery comes in, 0.44 × 0.22 × 0.32 m, the grocery printed on its front.
/// Places: "items", one per grocery of a full box (its box capacity), on the floor of the box and
/// stacked where they do not fit side by side.
[[nodiscard]] Model ClosedBox(Grocery g);
/// The same box opened, its four flaps folded out. Places as the closed box.
[[nodiscard]] Model OpenBox(Grocery g);

/// Outer size of a box, metres.
inline constexpr engine::Vec3 BoxSize{0.44f, 0.22f, 0.32f};

} // namespace content
