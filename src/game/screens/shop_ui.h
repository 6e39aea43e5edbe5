#pragma once

#include "game/floor/i_tapable.h"
#include "game/player/blocking_screens.h"
#include "game/screens/base_ui.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
} // namespace engine
class BuyProductsUI;
class BuyShevesUI;
class BuyShopUI;

/// The screen on which the player spends coins: the groceries, equipment and store pages, one
/// tab button each. Only the shown page handles the clicks of its rows.
class ShopUI final : public BaseUI, public IMovementBlockingScreen, public ITapBlockingScreen {
public:
    /// A tab's two looks: raised while its page is shown, flat otherwise.
    struct TabLook {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::SceneObject> selected;
        engine::Ref<engine::SceneObject> idle;
    };

    engine::Ref<engine::RectTransform> _groceries, _equipment, _shop;
    engine::Ref<engine::Button> _groceriesButton, _equipmentButton, _shopButton;
    /// The veil behind the window; the product-buy tutorial locks it while it runs.
    engine::Ref<engine::Button> _bgButton;
    engine::Ref<engine::RectTransform> _buttonsContainer;
    /// The other ways to close the shop (bound by `Init`); they are locked whenever the background
    /// button is.
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<TabLook> _tabLooks;
    /// The pages in the order groceries, equipment, store.
    std::vector<engine::Ref<engine::RectTransform>> _canvasList;
    bool init = false;

    [[nodiscard]] BuyProductsUI* GroceriesUI() const;
    [[nodiscard]] BuyShevesUI* ShelvesUI() const;
    [[nodiscard]] ::BuyShopUI* BuyShopUI() const;
    [[nodiscard]] engine::Button* GroceriesButton() const { return _groceriesButton.Get(); }
    [[nodiscard]] engine::Button* EquipmentButton() const { return _equipmentButton.Get(); }
    [[nodiscard]] engine::Button* BuyShopButton() const { return _shopButton.Get(); }
    [[nodiscard]] engine::Button* BgButton() const { return _bgButton.Get(); }

    /// Once per run: the page list and the tabs' clicks.
    void Init();
    /// Shows the shop on its groceries page with both lists refreshed.
    void Open();
    /// Opens the store page.
    void OpenIAPTab();
    void Close();
    /// Hides every other page (announcing the groceries and equipment pages as closed), shows
    /// `page`, raises its tab and refreshes its list.
    void OpenWindow(engine::RectTransform& page, engine::Button& tab);

protected:
    void OnLateFrame() override;

private:
    void OpenGroceries();
    void OpenEquipment();
    void OpenStore();
    void CloseUnlessLocked();
};
