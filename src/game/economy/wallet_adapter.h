#pragma once

#include "game/economy/i_wallet.h"

/// The wallet service as the economy sees it. With no wallet service nothing can be bought.
class WalletAdapter final : public IWallet {
public:
    [[nodiscard]] bool CanBuy(float price) const override;
    bool TryBuy(float price, CurrencySource source) override;
    void AddAnimatedCoins(float coins, CurrencySource source) override;
};
