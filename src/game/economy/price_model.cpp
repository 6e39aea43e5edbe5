/*
 * Holds a product's cost, markup and sale price and notifies listeners of changes. A new cost
 * reaches ClampPrice through the model's own OnChangeCost list, and the clamp may in turn raise
 * the price callbacks.
 */
#include "game/economy/price_model.h"

PriceModel::PriceModel(float cost, float extraCharge, float price)
    : _cost(cost)
    , _extraCharge(extraCharge)
    , _price(price > 0 ? price : cost) {
    OnChangeCost += engine::Callback<>(this, &PriceModel::ClampPrice);
}

void PriceModel::SetCost(float cost) {
    if (cost < 0) cost = 0;
    if (cost == _cost) {
        RaiseStatus = ::RaiseStatus::Remain;
        return;
    }
    // Status and cost are set before the callback because ClampPrice derives the maximum from the
    // new cost: with a markup of 1.5, a cost falling from 10 to 8 lowers it from 18 to 14.4.
    RaiseStatus = cost > _cost ? ::RaiseStatus::PriceUp : ::RaiseStatus::PriceDown;
    _cost = cost;
    OnChangeCost.Invoke();
}

void PriceModel::SetExtraCharge(float extraCharge) { _extraCharge = extraCharge < 0 ? 0 : extraCharge; }

void PriceModel::SetPrice(float price) {
    if (price < 0) price = 0;
    if (price == _price) return;
    const float old = _price;
    _price = price;
    OnChangePrice.Invoke(old, price);
    OnPriceChanged.Invoke(price);
}

void PriceModel::ClampPrice() {
    // The minimum is tested first, so a maximum below it still wins for prices at or above it.
    if (_price < MIN_PRICE)
        SetPrice(MIN_PRICE);
    else if (_price > Max())
        SetPrice(Max());
}
