#pragma once

#include "game/customers/ai/customer_state.h"

class ProductPoints;
class EmotionMarker;

namespace Core::CustomersSystem::AI {

/// Chooses the next shelf unit at once: one that holds the first wanted product, else (with
/// replacements) one with the cheapest stocked product, else any open unit.
class ChooseProductPointState final : public CustomerState {
public:
    ChooseProductPointState(Customer& customer, ProductPoints* productPoints, EmotionMarker* emotionMarker);

    void Enter() override;
    void Exit() override {}

private:
    [[nodiscard]] bool AnyStock() const;

    ProductPoints* _productPoints = nullptr;
    engine::Ref<EmotionMarker> _emotionMarker;
};

} // namespace Core::CustomersSystem::AI
