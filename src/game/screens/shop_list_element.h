#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/framework/configs/iap_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/shelves_config.h"
#include "game/framework/tweens/tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class Graphic;
class Button;
class Image;
class SoftBox;
class Text;
} // namespace engine

/// Where a row's pictures come from: the view configs name them, the content draws them.
struct ShopRowArt {
    /// The picture of that name (an icon, a product or a shelf unit), or none.
    std::function<std::optional<engine::Sprite>(std::string_view name)> picture;
    /// The colour of the tile behind the picture of that background name.
    std::function<engine::Color(std::string_view name)> tile;
};

/// The look of the buy button: the top and bottom of its face and its lip.
struct ShopButtonLook {
    engine::Color top, bottom, lip;
};

/// One row of the shop's pages and of the level-up screen: a product (one box of it), a shelf
/// unit, a store offer paid for by watching an advertisement, or an unlocked item shown as a
/// reward. Every row's buy button raises the one shared `OnClick`, which the shown page handles.
class ShopListElement final : public engine::Component, public Drovi::Tweens::ITweenable {
public:
    engine::Ref<engine::Text> _label, _type, _price;
    engine::Ref<engine::Text> _countText, _watchAdLabel, _countLabel, _descriptionLabel, _levelToUnlock;
    /// Index 0 for a locked row, 1 for an unlocked one.
    std::vector<engine::Color> bgColors;
    /// The buy button's face: index 0 when the player cannot buy, 1 when he can.
    std::vector<ShopButtonLook> buySprites;
    engine::Ref<engine::SoftBox> _bg, _countBg, _iconBG;
    engine::Ref<engine::Image> _moneyIcon, _typeIcon, _icon, _countIcon;
    engine::Ref<engine::Graphic> _line, _bestOffer, _mustHave;
    /// The "new" badge, with the clips "NotifyNewShow" and "NotifyNewHide".
    engine::Ref<engine::Image> _newLabel;
    /// The plate behind the lock text; shown and hidden with it.
    engine::Ref<engine::SceneObject> _lockPlate;
    /// The face behind the buy button's words, recoloured by the can-buy state.
    engine::Ref<engine::SoftBox> _buyFace;
    /// May be absent (reward rows).
    engine::Ref<engine::Button> _buyButton;
    ShopRowArt art;

    /// What the row offers; only the one that matches its kind is set.
    std::shared_ptr<const IAPViewConfig> IAPProduct;
    Drovi::Configs::Product Product;
    ::ShelfProduct ShelfProduct;

    /// Raised with the row whose buy button was clicked.
    static engine::CallbackList<ShopListElement&>& OnClick();

    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// For a shelf row: the position of its unit among the units of its kind.
    [[nodiscard]] int UpgradeLevel() const { return _upgradeLevel; }
    [[nodiscard]] int PlayerLevelToUnlock() const { return _playerLevelToUnlock; }
    void SetPlayerLevelToUnlock(int level) { _playerLevelToUnlock = level; }
    [[nodiscard]] bool IsHidingNew() const { return isHidingNew; }
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }

    /// A product row: one box of it. `isUnlocked` is applied by the page with `SetUnlocked`.
    void Construct(const Drovi::Configs::Product& product, bool isUnlocked, bool canBuy, float boxPrice);
    /// A shelf row for the unit at `upgradeLevel` among those of its kind.
    void Construct(const ::ShelfProduct& shelf, int upgradeLevel);
    /// A store offer; `level` is the day whose reward the offer grants.
    void Construct(const IAPConfig& config, const std::shared_ptr<const IAPViewConfig>& offer, int level);
    /// An unlocked item shown as a reward.
    void Construct(const ShopListViewConfig& view);

    /// "$" and the price with two decimals.
    void SetPrice(float price);
    void SetCanBuy(bool canBuy);
    void SetUnlocked(const Drovi::Configs::Product& product, bool isUnlocked, int levelToUnlock);
    void SetUnlocked(const ::ShelfProduct& shelf, bool isUnlocked, int levelToUnlock);
    /// Shows "X" and the count on its pill when above zero.
    void SetCount(int count);
    void ShowNewLabel(bool show);
    [[nodiscard]] engine::Button* GetBuyButton() const;
    /// The amount an offer grants on a given day: its amount and the per-day bonus, in whole coins.
    [[nodiscard]] static int OfferAmount(const IAPConfig& config, const IAPViewConfig& offer, int level);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyView(const ShopListViewConfig& view);
    void CoinPriceMode();
    void SetUnlocked(bool isUnlocked, int levelToUnlock);
    void Clicked();

    bool interactable = true;
    int _upgradeLevel = 0;
    int _playerLevelToUnlock = 0;
    bool isHidingNew = false;
};
