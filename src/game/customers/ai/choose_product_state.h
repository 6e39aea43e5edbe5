#pragma once

#include "game/customers/ai/customer_state.h"
#include "game/framework/game_enums.h"

#include <optional>

class EconomicsSystem;
class EmotionMarker;
class ItemStorage;

namespace Core::CustomersSystem::AI {

/// At a shelf unit: browses, checks the price of the first wanted product and takes it when
/// the price is fair, or gives up on this unit.
class ChooseProductState final : public CustomerState {
public:
    static constexpr float PRICE_TOLERANCE = 1.1f; ///< The dearest fair price, as a share of the market price.
    static constexpr float TAKE_TIME = 2.0f;       ///< Seconds from reaching to holding.
    static constexpr float FAIL_TIME = 1.0f;       ///< Seconds from giving up to going on.

    ChooseProductState(EconomicsSystem* economics, CustomerAnimator* animator, EmotionMarker* emotionMarker,
                       Customer& customer);

    void Enter() override;
    void Exit() override {}

private:
    void Succeed(ProductType product, int amount);
    void Take(ProductType product, int amount);
    void Fail(std::optional<ProductType> notFound);
    void FaceUnit();

    EconomicsSystem* _economics = nullptr;
    engine::Ref<CustomerAnimator> _animator;
    engine::Ref<EmotionMarker> _emotionMarker;
    engine::Ref<ItemStorage> _productPoint; ///< Declared; the plan's destination is read instead.
};

} // namespace Core::CustomersSystem::AI
