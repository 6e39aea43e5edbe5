/*
 * Shares the box bookkeeping between storages: subscribing to the player's box events, collecting
 * the list to save, and splitting loose goods into boxes. The concrete storage supplies the event
 * handlers and TakeBack, which these helpers call.
 */
#include "game/floor/i_box_storage.h"

#include "game/floor/box_container.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/events/game_events.h"

#include <algorithm>

void IBoxStorage::SubscribeBoxEvents() {
    if (_boxEventsSubscribed) return;
    _boxEventsSubscribed = true;
    GameEvents::OnBoxTaken.Subscribe(this, &IBoxStorage::OnBoxTaken);
    GameEvents::OnBoxPlacedBack.Subscribe(this, &IBoxStorage::OnBoxPlacedBack);
    GameEvents::OnBoxThrown.Subscribe(this, &IBoxStorage::OnBoxThrown);
}

void IBoxStorage::UnsubscribeBoxEvents() {
    if (!_boxEventsSubscribed) return;
    _boxEventsSubscribed = false;
    GameEvents::OnBoxTaken.Unsubscribe(this, &IBoxStorage::OnBoxTaken);
    GameEvents::OnBoxPlacedBack.Unsubscribe(this, &IBoxStorage::OnBoxPlacedBack);
    GameEvents::OnBoxThrown.Unsubscribe(this, &IBoxStorage::OnBoxThrown);
}

std::vector<GameStorage::BoxData> IBoxStorage::SavedBoxes(const std::vector<engine::Ref<BoxContainer>>& containers,
                                                          const engine::Ref<BoxContainer>& carried) const {
    std::vector<GameStorage::BoxData> boxes;
    for (const auto& box : containers) {
        if (box) boxes.push_back(box->GetData());
    }
    // An empty carried box is left out of the save, while listed boxes are saved whatever they
    // hold.
    if (carried && carried->HasItems()) boxes.push_back(carried->GetData());
    if (_productPoints) {
        const std::vector<GameStorage::BoxData> carriedOff = _productPoints->UncountedBoxes();
        boxes.insert(boxes.end(), carriedOff.begin(), carriedOff.end());
    }
    return boxes;
}

std::vector<GameStorage::BoxData> IBoxStorage::BoxesOf(ProductType type, int amount) {
    const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
    // Without a product config the capacity is 0 and the loop is skipped; a zero-sized box would
    // never reduce the amount.
    const int capacity = products ? products->GetProduct(type).ProductsCapacity() : 0;
    std::vector<GameStorage::BoxData> boxes;
    while (amount > 0 && capacity > 0) {
        // With 25 goods and a capacity of 10, the boxes hold 10, 10 and 5.
        const int box = std::min(amount, capacity);
        boxes.push_back({type, box});
        amount -= box;
    }
    return boxes;
}

void IBoxStorage::TakeBackGoods(ProductType type, int amount) {
    // A zero or negative amount yields no boxes, so TakeBack is not called.
    for (const GameStorage::BoxData& box : BoxesOf(type, amount))
        TakeBack(box);
}
