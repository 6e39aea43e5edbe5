#pragma once

#include "game/framework/game_enums.h"
#include "game/tutorials/tutorial_base.h"

/// The fourth tutorial: the shop opened from the HUD, a box of broccoli and one of bananas bought
/// on the groceries page under the focus overlay, and each box carried to a given shelf of the
/// first fruit unit. The wallet is topped up first when it cannot pay for both.
class ProductBuyTutorial final : public TutorialBase {
public:
    engine::Routine StartTutorial() override;
    void TutorialFinished() override;
    [[nodiscard]] std::string GetTutorialName() const override { return "ProductBuy"; }
    void ReleaseLocks() override;

private:
    void OnItemPlacedOnShelf() {}
    void Subscribe();
    void Unsubscribe();
    /// The overlay focused on a groceries row's buy button, the groceries page shown first.
    void PointAtRow(ProductType product);

    bool _subscribed = false;
};
