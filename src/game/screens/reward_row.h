#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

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

    /// Fills the row from the unlock's view config.
    void Construct(const ShopListViewConfig& view);
};
