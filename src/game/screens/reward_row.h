#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class Graphic;
class Image;
class Text;
} // namespace engine
struct ShopListViewConfig;

/// One unlocked item on the level-up screen: its picture on its tile, its name and its kind.
class RewardRow final : public engine::Component {
public:
    engine::Ref<engine::Text> _label, _type;
    engine::Ref<engine::Image> _typeIcon, _icon;
    /// The tile behind the picture, tinted by the view's background name.
    engine::Ref<engine::Graphic> _iconBG;
    /// The picture of that name (a product or a shelf unit, as the shop's rows show it), or none;
    /// without one, or with none of that name, the screens' icons are looked in.
    std::function<std::optional<engine::Sprite>(std::string_view name)> picture;

    /// Fills the row from the unlock's view config.
    void Construct(const ShopListViewConfig& view);
};
