#pragma once

#include "engine/ui/sprite.h"

#include <optional>
#include <string_view>

namespace content {

/// A picture of one of the shop's models for the screens, by the name the shop's rows give it:
/// a grocery ("apple", "banana", ...), a shelf unit ("fruit_stand", "gondola", "chiller") or a
/// heap of coins ("coins_small", "coins_pile"), or three shoppers cheering ("shoppers_cheering", drawn
/// larger). Each is drawn once, into a texture of its own, by
/// a camera that sees nothing else, and shared by every image that shows it. None for other names.
std::optional<engine::Sprite> ModelIcon(std::string_view name);

} // namespace content
