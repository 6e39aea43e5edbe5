#pragma once

#include "game/framework/game_enums.h"

/// What the economy needs of the wallet: paying for purchases and taking in a sale.
/// The wallet saves the whole record at every change of its coins.
class IWallet {
public:
    virtual ~IWallet() = default;
    [[nodiscard]] virtual bool CanBuy(float price) const = 0;
    /// Takes `price` coins when there are enough; false and nothing taken otherwise.
    virtual bool TryBuy(float price, CurrencySource source) = 0;
    /// Adds coins with the floating label and the coins flying to the counter.
    virtual void AddAnimatedCoins(float coins, CurrencySource source) = 0;
};
