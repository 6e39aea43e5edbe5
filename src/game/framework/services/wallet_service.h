#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/framework/game_enums.h"

#include <functional>
#include <optional>

class WalletUI;

/// The player's coins.
class IWalletService {
public:
    virtual ~IWalletService() = default;
    [[nodiscard]] virtual float InLevelCoins() const = 0;
    [[nodiscard]] virtual float WalletCoins() const = 0;
    [[nodiscard]] virtual float AllCoins() const = 0;
    virtual void AddLevelCoins(float count, CurrencySource source) = 0;
    virtual void AddWalletCoins(float count, CurrencySource source) = 0;
    virtual void RemoveWalletCoins(float count, bool floatingLabel) = 0;
    /// With a start rectangle (screen pixels) the coins fly from it; without one they are added at once.
    virtual void AddCoinsByReward(float count, std::function<void()> onCoinsAdded,
                                  std::optional<engine::Rect> screenStartRect) = 0;
    virtual void AddAnimatedCoins(float count, std::function<void()> callback,
                                  std::optional<engine::Rect> screenStartRect, bool withOffset,
                                  CurrencySource source) = 0;
    virtual bool TryBuy(float price, CurrencySource source) = 0;
    [[nodiscard]] virtual bool CanBuy(float price) const = 0;
    virtual void ShowUIWallet() = 0;
    virtual void HideUIWallet() = 0;
};

/// Owns the player's coins: they live in the saved record and every change is written to disk
/// before the call returns. It drives the wallet display (counter, floating amounts, flying coins)
/// and announces additions and purchases.
class WalletService final : public engine::Component, public IWalletService {
public:
    static inline IWalletService* Instance = nullptr;

    /// The counter shows in-level plus wallet coins instead of wallet coins alone.
    bool _showLevelsCoins = false;

    [[nodiscard]] float InLevelCoins() const override { return _inLevelCoins; }
    [[nodiscard]] float WalletCoins() const override;
    [[nodiscard]] float AllCoins() const override { return _inLevelCoins + WalletCoins(); }
    void AddLevelCoins(float count, CurrencySource source) override;
    void AddWalletCoins(float count, CurrencySource source) override;
    void RemoveWalletCoins(float count, bool floatingLabel) override;
    void AddCoinsByReward(float count, std::function<void()> onCoinsAdded,
                          std::optional<engine::Rect> screenStartRect) override;
    void AddAnimatedCoins(float count, std::function<void()> callback, std::optional<engine::Rect> screenStartRect,
                          bool withOffset, CurrencySource source) override;
    bool TryBuy(float price, CurrencySource source) override;
    [[nodiscard]] bool CanBuy(float price) const override { return price <= WalletCoins(); }
    void ShowUIWallet() override;
    void HideUIWallet() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void SetWallet(float value);
    void RefreshCounter();
    void ShowFloatingLabel(float amount);
    void GameOver() {}
    void LevelInit();
    /// The display, fetched on the first frame (or later, when it was not yet created then).
    WalletUI* Display();

    engine::Ref<WalletUI> _walletUI;
    float _inLevelCoins = 0;
};
