#pragma once

#include "engine/ui/sprite.h"

#include <optional>
#include <string_view>

namespace engine {
class Image;
}

/// The pictures that view configs name (a product's icon, a row's background tile), kept as
/// sprites in the resource folder "Icons/" by the content.
class ScreenIcons {
public:
    static constexpr std::string_view FOLDER = "Icons/";

    /// The sprite kept under that name, or none.
    [[nodiscard]] static std::optional<engine::Sprite> Find(std::string_view name);
    /// Shows the named picture on the image, or switches the image off when there is none.
    static void Apply(engine::Image& image, std::string_view name);
    /// The colour of the tile behind a picture, by the view's background name.
    [[nodiscard]] static engine::Color TileColor(std::string_view name);
};
