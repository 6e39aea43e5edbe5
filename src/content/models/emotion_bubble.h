#pragma once

#include "content/models/model.h"

#include <array>
#include <string_view>

namespace content {

/// What a bubble over a shopper's head says.
enum class Bubble {
    Heart,   ///< Delight.
    Smile,   ///< Content.
    Frown,   ///< Displeased (a price too high).
    Product, ///< An empty round slot for the picture of a product.
};

inline constexpr std::array<Bubble, 4> AllBubbles = {Bubble::Heart, Bubble::Smile, Bubble::Frown, Bubble::Product};

[[nodiscard]] std::string_view BubbleName(Bubble bubble);

/// A speech bubble, 0.3 × 0.26 m and 0.05 deep, face to -z, its origin at the tip of its tail
/// under its left half (stand it on a person's "head.top"). Places: "icon", the middle of its face,
/// where the picture goes (for `Bubble::Product`, a picture 0.16 m across fills the slot).
[[nodiscard]] Model EmotionBubble(Bubble bubble);

} // namespace content
