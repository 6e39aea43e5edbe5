/*
 * Draws a shopper's list and tracks what is taken and how many attempts are used up. Candidates
 * come either from the products unlocked at the player's level or from those on the shelves now,
 * as the customers config decides. The number of lines also limits the attempts. Construct has to
 * come first: without its two systems the level counts as 0, the shelves count as empty and
 * PasserByWay throws.
 */
#include "game/customers/customer_plan.h"

#include "engine/core/random.h"
#include "game/customers/customer_system.h"
#include "game/economy/economics_system.h"
#include "game/economy/progression_system.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"

#include <algorithm>
#include <stdexcept>

using Drovi::Configs::Configs;

void CustomerPlan::Construct(ProgressionSystem* progressionSystem, CustomerSystem* customerSystem) {
    _progressionSystem = progressionSystem;
    _customerSystem = customerSystem;
}

int CustomerPlan::PlayerLevel() const { return _progressionSystem ? _progressionSystem->CurrentLevel() : 0; }

// Clears the list and the attempts before any early return, so a missing config leaves an empty
// list with no attempts left rather than the previous one.
void CustomerPlan::InitShoppingList() {
    ShoppingListItems.clear();
    _currentTry = 0;
    const CustomersConfig* config = Configs::Get<CustomersConfig>();
    if (!config) return;
    std::vector<::ProductType> candidates;
    switch (config->AvailableProducts()) {
    case AvailableProducts::Market:
        candidates = MarketProducts();
        break;
    case AvailableProducts::Store:
        candidates = StoreProducts();
        break;
    }
    // Nothing to want: the list stays empty and the shopper goes home.
    if (candidates.empty()) return;
    // Counts single items, not lines: draws of A, A and B give two lines with amounts 2 and 1, and
    // therefore two attempts, not three.
    const int draws = config->ForLevel(PlayerLevel()).CustomerProductsAmount;
    for (int i = 0; i < draws; ++i) {
        const ::ProductType product =
            candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        const auto line = std::find_if(ShoppingListItems.begin(), ShoppingListItems.end(),
                                       [&](const ShoppingListItem& l) { return l.ProductType == product; });
        if (line != ShoppingListItems.end()) {
            ++line->Amount;
        } else {
            ShoppingListItems.push_back({product, 1, false});
        }
    }
}

std::vector<::ProductType> CustomerPlan::MarketProducts() const {
    std::vector<::ProductType> out;
    const auto* progression = Configs::Get<ProgressionConfig>();
    const auto* products = Configs::Get<Drovi::Configs::ProductsConfig>();
    if (!progression || !products) return out;
    for (const ProductViewConfig* view : progression->GetUnlockedProductsOnLevel(PlayerLevel())) {
        const ::ProductType type = products->GetProduct(view).Type;
        // Views that map to no product type are dropped, so the list can't ask for one.
        if (type != ::ProductType::NoType) out.push_back(type);
    }
    return out;
}

std::vector<::ProductType> CustomerPlan::StoreProducts() const {
    std::vector<::ProductType> out;
    const ProductPoints* points = _customerSystem ? _customerSystem->GetProductPoints() : nullptr;
    if (!points) return out;
    for (const auto& unit : points->GetItemStorages(true)) {
        for (const auto& shelf : unit->Shelves()) {
            if (!shelf || shelf->ItemsCount() == 0) continue;
            // The linear search keeps the first-seen order, which a sorted set would lose.
            if (std::find(out.begin(), out.end(), shelf->Type()) == out.end()) out.push_back(shelf->Type());
        }
    }
    return out;
}

// Stops at the line count: with two lines the attempts go 0, 1, 2 and stay at 2, where
// CheckTries() turns false. An empty list stays at 0.
void CustomerPlan::Tried() { _currentTry = std::clamp(_currentTry + 1, 0, MaxTriesToFindProduct()); }

// The reference points into the list itself, so changes reach the plan; it must not be kept across
// InitShoppingList(), which clears the vector.
ShoppingListItem& CustomerPlan::GetNotHoldenProduct() {
    for (ShoppingListItem& line : ShoppingListItems) {
        if (!line.Hold) return line;
    }
    throw std::logic_error("every line of the shopping list is held");
}

void CustomerPlan::SetHoldProduct(::ProductType type) {
    for (ShoppingListItem& line : ShoppingListItems) {
        if (line.ProductType == type) {
            line.Hold = true;
            return;
        }
    }
    throw std::logic_error("the shopping list has no line for " + std::string(ToString(type)));
}

// Leaves the line as it is when the mode is not the cheap one, nothing is stocked or the economics
// are missing. Otherwise only the product changes; the amount and the hold mark stay.
void CustomerPlan::ReplaceProduct(ShoppingListItem& line) const {
    const CustomersConfig* config = Configs::Get<CustomersConfig>();
    if (!config || config->ReplaceProducts() != ReplaceProducts::Cheap) return;
    const std::vector<::ProductType> stocked = StoreProducts();
    const EconomicsSystem* economics = _customerSystem ? _customerSystem->GetEconomicsSystem() : nullptr;
    if (stocked.empty() || !economics) return;
    ::ProductType cheapest = stocked.front();
    float lowest = economics->GetProductProfit(cheapest);
    for (std::size_t i = 1; i < stocked.size(); ++i) {
        const float profit = economics->GetProductProfit(stocked[i]);
        // The strict comparison keeps the earlier product on a tie: ratios 1.2, 0.9 and 0.9 pick
        // the second.
        if (profit < lowest) {
            lowest = profit;
            cheapest = stocked[i];
        }
    }
    line.ProductType = cheapest;
}

// Throws because a reference has no empty value to return.
const ::PasserByWay& CustomerPlan::PasserByWay() const {
    if (!_customerSystem) throw std::logic_error("the plan has no customer system");
    return _customerSystem->GetPasserByWay();
}
