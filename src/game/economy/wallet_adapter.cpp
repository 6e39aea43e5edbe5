/*
 * Looks up the global wallet service afresh on each call and forwards to it, so the adapter holds
 * no pointer that could outlive the service.
 */
#include "game/economy/wallet_adapter.h"

#include "game/framework/services/wallet_service.h"

bool WalletAdapter::CanBuy(float price) const {
    const IWalletService* wallet = WalletService::Instance;
    return wallet && wallet->CanBuy(price);
}

bool WalletAdapter::TryBuy(float price, CurrencySource source) {
    IWalletService* wallet = WalletService::Instance;
    return wallet && wallet->TryBuy(price, source);
}

void WalletAdapter::AddAnimatedCoins(float coins, CurrencySource source) {
    // With no service the coins are dropped silently.
    if (IWalletService* wallet = WalletService::Instance)
        wallet->AddAnimatedCoins(coins, nullptr, std::nullopt, true, source);
}
