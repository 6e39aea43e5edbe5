#pragma once

#include "game/framework/tweens/tween_extensions.h"
#include "game/tutorials/tutorial_base.h"

class Shelf;
class ItemPriceChangeUI;

/// The second tutorial: a clean first fruit unit and one box of apples; the player takes the
/// box, fills one shelf from it and sets that shelf's price at the market price under the focus
/// overlay. The other units are hidden, and the store can be opened neither now nor until the
/// next tutorial allows it.
class FirstProductTutorial final : public TutorialBase {
public:
    engine::Routine StartTutorial() override;
    void TutorialFinished() override;
    [[nodiscard]] std::string GetTutorialName() const override { return "FirstProduct"; }
    void ReleaseLocks() override;

private:
    void OnItemPlacedOnShelf() { _isFirstItemPlacedOnShelf = true; }
    void OnAllItemsPlacedOnShelf() { _isAllItemsPlacedOnShelf = true; }
    void Subscribe();
    void Unsubscribe();
    /// The price screen's slider hint, until the slider rests on the market price.
    void ShowSliderHint(ItemPriceChangeUI& screen);
    /// The apply button's hint, with the rest of the price screen below the overlay.
    void ShowApplyHint(ItemPriceChangeUI& screen);
    void StartPulse(ItemPriceChangeUI& screen);
    void StopPulse();
    static void LockBin(bool locked);

    bool _isFirstItemPlacedOnShelf = false;
    bool _isAllItemsPlacedOnShelf = false;
    bool _subscribed = false;
    Drovi::Tweens::TweenPtr _pulse;
    engine::Ref<ItemPriceChangeUI> _priceScreen;
};
