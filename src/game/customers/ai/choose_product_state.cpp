/*
 * Plays out a visit to one shelf unit. Enter judges the first missing product by price and by
 * whether the unit holds it, then goes to Succeed or Fail. Succeed waits out a browsing time
 * before Take removes items from a shelf, and a second wait puts them in the customer's hand and
 * reports how many there are. Fail shows an emotion where one is given and reports after a short
 * pause. The waits run as routines on the customer, so a change of state does not stop them.
 */
#include "game/customers/ai/choose_product_state.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/customers/trigger_tracker.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_plan.h"
#include "game/customers/emotion_marker.h"
#include "game/economy/economics_system.h"
#include "game/economy/price_model.h"
#include "game/floor/container_product.h"
#include "game/floor/i_tutorials.h"
#include "game/floor/item_storage.h"

#include <vector>

namespace Core::CustomersSystem::AI {

namespace {
constexpr int CUSTOMERS_TUTORIAL = 2; ///< Chain index of the first-customers tutorial.
}

ChooseProductState::ChooseProductState(EconomicsSystem* economics, CustomerAnimator* animator,
                                       EmotionMarker* emotionMarker, Customer& customer)
    : CustomerState(customer)
    , _economics(economics)
    , _animator(animator)
    , _emotionMarker(emotionMarker) {}

void ChooseProductState::Enter() {
    if (_animator) {
        _animator->Walk(0);
        _animator->ChooseProduct();
    }
    CustomerPlan& plan = Plan();
    ShoppingListItem& line = plan.GetNotHoldenProduct();
    std::shared_ptr<PriceModel> model;
    // The order matters: the model is filled by the lookup and may still be null, and the price
    // test below reads it only when this is true.
    const bool priced = _economics && _economics->GetItemPriceModel(line.ProductType, model) && model;
    const bool held = plan.DestinationStorage && plan.DestinationStorage->HasItem(line.ProductType);
    // A price equal to the affordable one still passes: 10 against 10 is fair, 10.5 is not.
    const bool fair = priced && model->Price() <= model->AffordablePrice();
    if (fair && held) {
        Succeed(line.ProductType, line.Amount);
        return;
    }
    // Fair and held together have already returned, so what gets through here is any product the
    // unit does not hold, whatever its price.
    if (fair || !held) {
        plan.ReplaceProduct(line);
        Fail(line.ProductType);
        return;
    }
    // Here the unit holds the product, but its price is too high or could not be found. Passing no
    // product to Fail keeps this marker from being replaced by NotFind.
    if (_emotionMarker) _emotionMarker->SetProduct(line.ProductType, EmotionStatus::BadPrice);
    Fail(std::nullopt);
}

void ChooseProductState::FaceUnit() {
    const engine::Ref<ItemStorage>& unit = Plan().DestinationStorage;
    if (!unit) return;
    _customer.GetTransform().SetRotation(engine::LookRotation(unit->CustomerOrientation().Forward(), engine::Up));
}

void ChooseProductState::Succeed(ProductType product, int amount) {
    FaceUnit();
    const bool tutored = ITutorials::Showed(CUSTOMERS_TUTORIAL);
    // Browsing takes 1 to 2 seconds until the first-customers tutorial counts as showed, and 3 to
    // 6 seconds after that.
    const float browsing = tutored ? engine::Random::Range(3.0f, 6.0f) : engine::Random::Range(1.0f, 2.0f);
    // The callback uses this state after the wait, so the state must outlive it; the state machine
    // keeps its states after disposal for that purpose.
    After(_customer, browsing, [this, product, amount] { Take(product, amount); });
}

void ChooseProductState::Take(ProductType product, int amount) {
    // Read again, as the shelves are searched only now and may have changed while the customer
    // browsed.
    const engine::Ref<ItemStorage> unit = Plan().DestinationStorage;
    engine::Ref<Shelf> shelf;
    if (unit) {
        for (const auto& s : unit->Shelves()) {
            // The loop does not stop at a match, so with several suitable shelves the last one is
            // used.
            if (s && !s->IsEmptyShelf() && s->Type() == product) shelf = s;
        }
    }
    std::vector<engine::Ref<ContainerProduct>> taken;
    for (int i = 0; shelf && i < amount; ++i) {
        engine::Ref<ContainerProduct> item;
        // Failed takes are skipped, so the customer may get less than wanted: an amount of 3 on a
        // shelf of 2 gives two items. Only an empty result counts as a failure.
        if (shelf->TryTakeItem(item) && item) taken.push_back(item);
    }
    if (taken.empty()) {
        Fail(product);
        return;
    }
    if (_animator) _animator->TakeProduct();
    // Holds references to the customer and the items instead of this state, and checks each when
    // the wait ends, since any of them may be gone by then.
    After(_customer, TAKE_TIME, [customer = engine::Ref<Customer>(&_customer), taken] {
        if (!customer) return;
        engine::Transform* hand = customer->RightHand();
        int count = 0;
        ProductType first = ProductType::NoType;
        for (const auto& item : taken) {
            if (!item) continue;
            // The type reported is that of the first item still present, and the count leaves out
            // those that vanished.
            if (count++ == 0) first = item->ProductType();
            engine::Transform& t = item->GetTransform();
            // Without a right hand the items hang on the customer itself; the local reset then
            // puts them exactly at the parent's origin.
            t.SetParent(hand ? hand : &customer->GetTransform(), false);
            t.SetLocal(engine::Vec3(0), engine::Quat(1, 0, 0, 0));
            item->Owner().SetActive(false);
        }
        IDecisionMaker* decisionMaker = customer->AIDecisionMaker();
        if (!decisionMaker) return;
        // Goods that were cleared away meanwhile are not in the hand.
        if (count > 0) {
            decisionMaker->GotProducts(first, count);
        } else {
            decisionMaker->FailedGetProduct();
        }
    });
}

void ChooseProductState::Fail(std::optional<ProductType> notFound) {
    if (notFound && _emotionMarker) _emotionMarker->SetProduct(*notFound, EmotionStatus::NotFind);
    FaceUnit();
    ReportAfter(_customer, FAIL_TIME, &IDecisionMaker::FailedGetProduct);
}

} // namespace Core::CustomersSystem::AI
