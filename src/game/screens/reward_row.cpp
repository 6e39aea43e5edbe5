/*
 * Fills one reward row from a view config, asking the row's own picture source first and the
 * shared icons second.
 */
#include "game/screens/reward_row.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/configs/shop_list_view_config.h"
#include "game/screens/screen_icons.h"

void RewardRow::Construct(const ShopListViewConfig& view) {
    if (_label) _label->SetText(view.Label);
    if (_type) _type->SetText(view.Type);
    if (_typeIcon) ScreenIcons::Apply(*_typeIcon, view.TypeIcon);
    if (_icon) {
        std::optional<engine::Sprite> sprite = picture ? picture(view.Icon) : std::nullopt;
        if (sprite) {
            // An earlier fill may have switched the image off through Apply.
            _icon->SetEnabled(true);
            _icon->SetSprite(std::move(sprite));
        } else {
            ScreenIcons::Apply(*_icon, view.Icon);
        }
    }
    if (_iconBG) _iconBG->SetColor(ScreenIcons::TileColor(view.IconBG));
}
