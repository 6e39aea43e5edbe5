#pragma once

#include "game/framework/configs/products_config.h"

/// What the shop floor needs of the price screen: show it and bind it to a product (binding
/// announces that the screen opened). The screen sets `Instance`.
class IPriceScreen {
public:
    static inline IPriceScreen* Instance = nullptr;

    virtual ~IPriceScreen() = default;
    virtual void Show() = 0;
    virtual void SetCurrentProduct(const Drovi::Configs::Product& product) = 0;
};
