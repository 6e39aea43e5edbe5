/*
 * Picks the shelf unit the customer visits next and reports the result to the decision maker
 * before Enter returns. It takes the first product still missing from the plan and asks the
 * product points for a unit holding it. If there is none, the config decides whether the wish is
 * swapped and the search repeated, or a random unit is taken. The chosen unit is stored in the
 * plan, where the state that takes products reads it.
 */
#include "game/customers/ai/choose_product_point_state.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/customers/customer_animator.h"
#include "game/customers/trigger_tracker.h"

#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/customer_plan.h"
#include "game/customers/emotion_marker.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/customers_config.h"

namespace Core::CustomersSystem::AI {

ChooseProductPointState::ChooseProductPointState(Customer& customer, ProductPoints* productPoints,
                                                 EmotionMarker* emotionMarker)
    : CustomerState(customer)
    , _productPoints(productPoints)
    , _emotionMarker(emotionMarker) {}

// Stops at the first shelf with an item on it. Missing product points count as no stock, which is
// why Enter can use the pointer unchecked after this test.
bool ChooseProductPointState::AnyStock() const {
    if (!_productPoints) return false;
    for (const auto& unit : _productPoints->GetItemStorages(true)) {
        for (const auto& shelf : unit->Shelves()) {
            if (shelf && shelf->ItemsCount() > 0) return true;
        }
    }
    return false;
}

void ChooseProductPointState::Enter() {
    CustomerPlan& plan = Plan();
    const CustomersConfig* config = Drovi::Configs::Configs::Get<CustomersConfig>();
    const bool replace = config && config->ReplaceProducts() == ReplaceProducts::Cheap;
    // A replacement names a stocked product, so the second pass finds a unit for it.
    for (int pass = 0; pass < 2; ++pass) {
        // Cleared on each pass, so the plan names no old unit when the no-stock branch returns.
        plan.DestinationStorage = nullptr;
        if (!AnyStock()) {
            // The marker needs a product to show, so an empty shopping list skips it; the decision
            // maker is told either way.
            if (_emotionMarker && !plan.ShoppingListItems.empty()) {
                _emotionMarker->SetProduct(plan.ShoppingListItems.front().ProductType, EmotionStatus::NotFind);
            }
            DecisionMaker().NoDestinationProductPoint();
            return;
        }
        ShoppingListItem& line = plan.GetNotHoldenProduct();
        engine::Ref<ItemStorage> unit;
        if (_productPoints->TryGetItemStorageWithProduct(line.ProductType, unit)) {
            plan.DestinationStorage = unit;
            // The plan is filled before the notice because the decision maker may change state
            // inside this call; for the same reason nothing follows it but the return.
            DecisionMaker().DestinationProductPointChosen();
            return;
        }
        if (!replace) break;
        // Shown before the replacement, while the line still names the product that was not found.
        if (_emotionMarker) _emotionMarker->SetProduct(line.ProductType, EmotionStatus::NotFind);
        plan.ReplaceProduct(line);
    }
    // Reached at once when replacing is off, or after two passes without a match.
    plan.DestinationStorage = _productPoints->GetRandomItemStorage(true);
    DecisionMaker().DestinationProductPointChosen();
}

} // namespace Core::CustomersSystem::AI
