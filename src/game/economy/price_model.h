#pragma once

#include "engine/core/callback.h"
#include "game/economy/raise_status.h"

/// A product's money: what the shop pays (cost), its markup and the sale price on the shelf.
/// A cost change pulls the sale price back into [Min, Max].
class PriceModel {
public:
    PriceModel(float cost, float extraCharge, float price);
    PriceModel(const PriceModel&) = delete;
    PriceModel& operator=(const PriceModel&) = delete;

    static constexpr float MIN_PRICE = 0.01f;
    static constexpr float MAX_MULTIPLIER = 1.2f;
    static constexpr float AFFORDABLE_MULTIPLIER = 1.1f;

    engine::CallbackList<float> OnPriceChanged;       ///< The new sale price.
    engine::CallbackList<float, float> OnChangePrice; ///< The old and the new sale price.
    engine::CallbackList<> OnChangeCost;

    ::RaiseStatus RaiseStatus = ::RaiseStatus::Remain;

    [[nodiscard]] float Cost() const { return _cost; }
    /// Negative becomes 0; an equal cost only resets the status to `Remain`.
    void SetCost(float cost);
    [[nodiscard]] float ExtraCharge() const { return _extraCharge; }
    void SetExtraCharge(float extraCharge);
    [[nodiscard]] float Price() const { return _price; }
    /// Negative becomes 0; an unchanged price raises nothing.
    void SetPrice(float price);

    [[nodiscard]] float MarketPrice() const { return _cost * _extraCharge; }
    [[nodiscard]] static float Min() { return MIN_PRICE; }
    [[nodiscard]] float Max() const { return _cost * _extraCharge * MAX_MULTIPLIER; }
    /// The highest sale price a shopper accepts.
    [[nodiscard]] float AffordablePrice() const { return _cost * _extraCharge * AFFORDABLE_MULTIPLIER; }
    /// Sale price over market price.
    [[nodiscard]] float Profit() const { return _price / (_cost * _extraCharge); }

private:
    void ClampPrice();

    float _cost = 0;
    float _extraCharge = 0;
    float _price = 0;
};
