/*
 * Runs a shop window of three pages, with one shown at a time. Tab clicks, `Open` and `OpenIAPTab`
 * all end in `OpenWindow`, which hides the other pages, shows the chosen one, restyles the tabs
 * and refreshes the page's list. `Init` must come first: it binds the buttons and fills the page
 * list from which `OpenWindow` knows what to hide. The background button acts as the lock: while
 * it is not interactable, the close buttons are switched off too.
 */
#include "game/screens/shop_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/game_events.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/buy_sheves_ui.h"
#include "game/screens/buy_shop_ui.h"

namespace {
// Callers test the result for null before using it, so a page that is not set is simply skipped.
template <class T> T* PageOf(const engine::Ref<engine::RectTransform>& page) {
    return page ? page->Owner().Get<T>().Get() : nullptr;
}
} // namespace

BuyProductsUI* ShopUI::GroceriesUI() const { return PageOf<BuyProductsUI>(_groceries); }
BuyShevesUI* ShopUI::ShelvesUI() const { return PageOf<BuyShevesUI>(_equipment); }
// The method hides the class of the same name inside the class scope, hence the leading `::` in
// the template argument.
BuyShopUI* ShopUI::BuyShopUI() const { return PageOf<::BuyShopUI>(_shop); }

void ShopUI::Init() {
    // A second pass would bind each click handler twice.
    if (init) return;
    init = true;
    _canvasList = {_groceries, _equipment, _shop};
    if (_groceriesButton) _groceriesButton->onClick.Add({this, &ShopUI::OpenGroceries});
    if (_equipmentButton) _equipmentButton->onClick.Add({this, &ShopUI::OpenEquipment});
    if (_shopButton) _shopButton->onClick.Add({this, &ShopUI::OpenStore});
    for (const auto& button : _closeButtons) {
        if (button) button->onClick.Add({this, &ShopUI::CloseUnlessLocked});
    }
}

void ShopUI::CloseUnlessLocked() {
    // With no background button there is no lock. The test is repeated on the click because a lock
    // set since the last `OnLateFrame` has not reached the buttons yet.
    if (!_bgButton || _bgButton->Interactable()) Close();
}

void ShopUI::OpenGroceries() {
    if (_groceries && _groceriesButton) OpenWindow(*_groceries, *_groceriesButton);
}

void ShopUI::OpenEquipment() {
    if (_equipment && _equipmentButton) OpenWindow(*_equipment, *_equipmentButton);
}

void ShopUI::OpenStore() {
    if (_shop && _shopButton) OpenWindow(*_shop, *_shopButton);
}

void ShopUI::Open() {
    SetActive(true);
    if (BuyProductsUI* groceries = GroceriesUI()) groceries->UpdateList();
    if (BuyShevesUI* equipment = ShelvesUI()) equipment->UpdateList();
    OpenGroceries();
}

void ShopUI::OpenIAPTab() { OpenStore(); }

void ShopUI::Close() { SetActive(false); }

void ShopUI::OpenWindow(engine::RectTransform& page, engine::Button& tab) {
    for (const auto& other : _canvasList) {
        if (!other || other.Get() == &page) continue;
        // The events do not depend on whether the page was showing: opening the store fires both.
        // The store page itself closes without an event.
        if (other == _groceries) {
            GameEvents::OnShopGroceriesPageClosed.Invoke();
        } else if (other == _equipment) {
            GameEvents::OnShopShelvesPageClosed.Invoke();
        }
        other->Owner().SetActive(false);
    }
    page.Owner().SetActive(true);
    tab.GetTransform().SetAsLastSibling();
    for (const TabLook& look : _tabLooks) {
        // Looks are matched by button identity; if none holds `tab`, they all turn idle.
        const bool selected = look.button.Get() == &tab;
        if (look.selected) look.selected->SetActive(selected);
        if (look.idle) look.idle->SetActive(!selected);
    }
    if (&page == _groceries.Get()) {
        if (BuyProductsUI* groceries = GroceriesUI()) groceries->UpdateList();
    } else if (&page == _equipment.Get()) {
        if (BuyShevesUI* equipment = ShelvesUI()) equipment->UpdateList();
    }
    // Fired last, so listeners find the page active and its list refreshed.
    GameEvents::OnShopPageOpened.Invoke();
}

void ShopUI::OnLateFrame() {
    // Whatever locks the background button (a tutorial) locks every other way out as well.
    const bool open = !_bgButton || _bgButton->Interactable();
    for (const auto& button : _closeButtons) {
        if (button) button->SetInteractable(open);
    }
}
