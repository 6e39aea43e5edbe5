/*
 * Looks up named sprites in the icon folder, puts them on images and maps background names to tile
 * colours.
 */
#include "game/screens/screen_icons.h"

#include "engine/ui/image.h"
#include "game/framework/utils/resources.h"

std::optional<engine::Sprite> ScreenIcons::Find(std::string_view name) {
    for (const Resources::Entry* entry : Resources::LoadAll(FOLDER)) {
        // The exact type test is what makes the cast below valid.
        if (entry->name != name || entry->type != typeid(engine::Sprite) || !entry->asset) continue;
        return *static_cast<const engine::Sprite*>(entry->asset.get());
    }
    return std::nullopt;
}

void ScreenIcons::Apply(engine::Image& image, std::string_view name) {
    std::optional<engine::Sprite> sprite = Find(name);
    // Set both ways, so a later call that finds a sprite shows the image again.
    image.SetEnabled(sprite.has_value());
    image.SetSprite(std::move(sprite));
}

engine::Color ScreenIcons::TileColor(std::string_view name) {
    // The tints of the shop's picture tiles, one per kind of goods.
    if (name == "fruits") return engine::Color::Hex("#FFDFD6");
    if (name == "staple") return engine::Color::Hex("#FFE6BC");
    if (name == "freezer" || name == "chilled") return engine::Color::Hex("#DDE9FB");
    // Any name not listed above gets this tint.
    return engine::Color::Hex("#CDEEE4");
}
