#pragma once

#include "engine/core/ref.h"
#include "game/tutorials/tutorial_base.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine
class ItemStorage;

/// The last tutorial: the day ended if it starts at the closing hour, the store opened, shoppers
/// served up to the third level; then, under the focus overlay, the first staple unit bought on
/// the equipment page, a box of cereal bought on the groceries page and the new unit stocked
/// with it. The wallet is topped up whenever a purchase it asks for would not be affordable.
class Serve5ClientsTutorial final : public TutorialBase {
public:
    /// The hour at which the tutorial asks for the day to be ended first.
    static constexpr int END_THIS_DAY_HOUR = 18;
    /// Payments the serve banner counts.
    static constexpr int SERVE_GOAL = 5;
    /// The level to serve beyond.
    static constexpr int LEVEL_TO_PASS = 2;
    /// Coins the wallet is brought up to before the purchases.
    static constexpr float PURCHASES_BUDGET = 52;
    /// Metres from the eye within which the finger shows where to hold on the new shelf.
    static constexpr float HOLD_HINT_DISTANCE = 3;

    engine::Routine StartTutorial() override;
    void TutorialFinished() override;
    [[nodiscard]] std::string GetTutorialName() const override { return "Serve5Clients"; }
    void ReleaseLocks() override;

private:
    void OnCustomerPayed();
    void Subscribe();
    void Unsubscribe();
    /// Shows the overlay on a control with focus and lifts the control, the banner and the finger.
    void FocusOn(engine::Button& control);
    engine::Routine MakeRoomInStorage();

    int _current = 0;
    bool _subscribed = false;
    /// The staple unit was already in the shop when the tutorial started: it is not sold again.
    bool _stapleOwned = false;
};
