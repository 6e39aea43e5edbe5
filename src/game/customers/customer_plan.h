#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/framework/game_enums.h"

#include <vector>

class ItemStorage;
class ProgressionSystem;
class CustomerSystem;
struct PasserByWay;

/// One line of a shopping list.
struct ShoppingListItem {
    ::ProductType ProductType = ::ProductType::NoType; ///< The wanted product; a replacement overwrites it.
    int Amount = 0;                                    ///< How many of it.
    bool Hold = false;                                 ///< Set once the shopper has taken it.
};

/// One shopper's intentions: its list, its attempts and the unit it heads for. Made afresh
/// each time the customer is taken from its pool.
class CustomerPlan final : public engine::Component {
public:
    engine::Ref<ItemStorage> DestinationStorage; ///< The unit it heads for or stands at; null until chosen.
    std::vector<ShoppingListItem> ShoppingListItems;

    void Construct(ProgressionSystem* progressionSystem, CustomerSystem* customerSystem);
    /// Draws a new list from the configured candidates; empty when there are none.
    void InitShoppingList();
    [[nodiscard]] int MaxTriesToFindProduct() const { return static_cast<int>(ShoppingListItems.size()); }
    [[nodiscard]] int CurrentShelfTry() const { return _currentTry; }
    void Tried();
    /// Whether attempts are left.
    [[nodiscard]] bool CheckTries() const { return _currentTry < MaxTriesToFindProduct(); }
    /// The first line not yet taken; throws when every line is held.
    [[nodiscard]] ShoppingListItem& GetNotHoldenProduct();
    /// Marks the first line of that product as taken; throws when there is none.
    void SetHoldProduct(::ProductType type);
    /// With the cheap mode and goods on the shelves, the line now names the stocked product with
    /// the lowest ratio of sale price to market price.
    void ReplaceProduct(ShoppingListItem& line) const;
    [[nodiscard]] const ::PasserByWay& PasserByWay() const;

    /// The products on the shelves of the active units now, each once, in unit and shelf order.
    [[nodiscard]] std::vector<::ProductType> StoreProducts() const;
    /// Every product unlocked up to the player's level, in the level table's order.
    [[nodiscard]] std::vector<::ProductType> MarketProducts() const;

private:
    [[nodiscard]] int PlayerLevel() const;

    int _currentTry = 0;
    ProgressionSystem* _progressionSystem = nullptr;
    CustomerSystem* _customerSystem = nullptr;
};
