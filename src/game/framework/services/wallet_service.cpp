/*
 * Keeps the coin balance in the saved game record and mirrors it on the wallet display. Balance
 * changes go through SetWallet, which clamps and saves; refreshing the counter, showing the label
 * and raising the event are separate steps that each public method combines differently. The
 * display is optional throughout: without it the balance still changes.
 */
#include "game/framework/services/wallet_service.h"

#include "engine/graphics/graphics_module.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "game/screens/ui_controller.h"
#include "game/screens/wallet_master_ui.h"
#include "game/screens/wallet_ui.h"

#include <algorithm>

using Drovi::Storages::Storages;

void WalletService::OnCreate() {
    Instance = this;
    ServicesEvents::OnGameOver.Subscribe(this, &WalletService::GameOver);
    ServicesEvents::OnInit.Subscribe(this, &WalletService::LevelInit);
}

void WalletService::OnDestroy() {
    ServicesEvents::OnGameOver.Unsubscribe(this, &WalletService::GameOver);
    ServicesEvents::OnInit.Unsubscribe(this, &WalletService::LevelInit);
    if (Instance == this) Instance = nullptr;
}

void WalletService::OnFirstFrame() { (void)Display(); }

WalletUI* WalletService::Display() {
    // Looked up on first need and again whenever the reference is empty, so calls made before the
    // screens exist do no harm and later ones can still find it.
    if (!_walletUI && UIController::Instance) _walletUI = UIController::Instance->Get<WalletUI>();
    return _walletUI.Get();
}

float WalletService::WalletCoins() const { return Storages::Get<GameStorage>().Data.Coins; }

void WalletService::SetWallet(float value) {
    // The balance never goes below zero: removing 30 from 20 stores 0, though the floating label
    // would still show -30.
    Storages::Get<GameStorage>().Data.Coins = std::max(value, 0.0f);
    Storages::Save<GameStorage>();
}

void WalletService::RefreshCounter() {
    WalletUI* display = Display();
    if (display && display->Coins) display->Coins->UpdateCount(_showLevelsCoins ? AllCoins() : WalletCoins());
}

void WalletService::ShowFloatingLabel(float amount) {
    WalletUI* display = Display();
    if (display && display->Coins) display->Coins->ShowFloatingLabel(amount);
}

void WalletService::LevelInit() {
    _inLevelCoins = 0;
    RefreshCounter();
}

void WalletService::AddLevelCoins(float count, CurrencySource /*source*/) { _inLevelCoins += count; }

void WalletService::AddWalletCoins(float count, CurrencySource source) {
    SetWallet(WalletCoins() + count);
    RefreshCounter();
    ShowFloatingLabel(count);
    GameEvents::OnWalletCoinsAdded.Invoke(count, source);
}

void WalletService::RemoveWalletCoins(float count, bool floatingLabel) {
    SetWallet(WalletCoins() - count);
    // The counter and the removal event are left to the caller; TryBuy does both after this
    // returns.
    if (floatingLabel) ShowFloatingLabel(-count);
}

bool WalletService::TryBuy(float price, CurrencySource source) {
    // A price equal to the balance is accepted and leaves 0. Written as a negated comparison, the
    // test also refuses a NaN price, which a plain "greater than" would let through.
    if (!(price <= WalletCoins())) return false;
    RemoveWalletCoins(price, true);
    Debug::LogFormat("Something bought with {0} coins", price);
    RefreshCounter();
    GameEvents::OnWalletCoinsRemoved.Invoke(price, source);
    return true;
}

void WalletService::AddAnimatedCoins(float count, std::function<void()> callback,
                                     std::optional<engine::Rect> screenStartRect, bool withOffset,
                                     CurrencySource source) {
    ShowFloatingLabel(count);
    engine::Vec2 start{0};
    if (screenStartRect) {
        start = {screenStartRect->x, screenStartRect->y};
    } else {
        // The screen's centre in whole pixels, as an integer halving of its size gives it.
        const engine::Vec2 screen = engine::GraphicsModule::CurrentScreenSize();
        // A width of 1081 gives 540, not 540.5.
        const int halfWidth = static_cast<int>(screen.x) / 2;
        const int halfHeight = static_cast<int>(screen.y) / 2;
        start = {static_cast<float>(halfWidth), static_cast<float>(halfHeight)};
    }
    // Read before the balance changes, since the animation counts up from the old value. With 100
    // coins and 25 added, it starts at 100 while 125 is saved below without waiting for the coins
    // to land.
    const float startCount = WalletCoins();
    WalletUI* display = Display();
    if (display && display->Coins) {
        // The animation can outlive this component, so the callback holds a checked reference
        // instead of a bare this.
        const engine::Ref<WalletService> self(this);
        // Once the last coin has landed the counter shows the real balance, which purchases made
        // while the coins flew have changed.
        display->Coins->AnimatedAddWallet(
            startCount, count, start,
            [self, callback = std::move(callback)] {
                if (self) self->RefreshCounter();
                if (callback) callback();
            },
            withOffset);
    }
    SetWallet(startCount + count);
    GameEvents::OnWalletCoinsAdded.Invoke(count, source);
}

void WalletService::AddCoinsByReward(float count, std::function<void()> onCoinsAdded,
                                     std::optional<engine::Rect> screenStartRect) {
    if (screenStartRect) {
        // The animated path hands the callback over to run when the animation ends, and raises
        // OnWalletCoinsAdded with source None. The path below runs the callback before returning
        // and raises no event.
        AddAnimatedCoins(count, std::move(onCoinsAdded), screenStartRect, true, CurrencySource::None);
        return;
    }
    SetWallet(WalletCoins() + count);
    RefreshCounter();
    ShowFloatingLabel(count);
    if (onCoinsAdded) onCoinsAdded();
}

void WalletService::ShowUIWallet() {
    if (WalletUI* display = Display()) display->Show();
}

void WalletService::HideUIWallet() {
    if (WalletUI* display = Display()) display->Hide();
}
