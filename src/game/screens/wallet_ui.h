#pragma once

#include "engine/core/callback.h"
#include "game/screens/base_ui.h"

#include <functional>

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine
class WalletMasterUI;

/// The wallet on the HUD: the coin counter and its "+" button.
class WalletUI final : public BaseUI {
public:
    engine::Ref<WalletMasterUI> Coins;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _addButton;
    /// The group's opacity after `Hide`.
    float _hideAlpha = 0.2f;
    /// What the "+" button does.
    std::function<void()> OnAdd;

    /// Shows the wallet and lets the "+" button call `OnAdd`. Showing an already shown wallet
    /// keeps the one listener, so one press still calls `OnAdd` once.
    void Show();
    void Hide();

private:
    void AddPressed();
};
