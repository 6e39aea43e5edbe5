#pragma once

#include "game/framework/game_enums.h"
#include "support/game_process.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

class Shelf;

namespace playtest {

using testing_support::GameProcess;

/// What the reckless player did with each kind of move, for the summary.
struct RecklessStats {
    int taps = 0;
    int drags = 0;
    int twoFingers = 0;
    int absurdPrices = 0;
    int focusLosses = 0;
    int resizes = 0;
    int restarts = 0;
    int gameRestarts = 0; ///< Of the restarts, those made by the game's own restart, in the middle of the day.
    int quits = 0;
};

/// A careless player between the careful one's moves: it taps and drags anywhere, puts two
/// fingers down at once, sets absurd prices, lets the window lose its focus, resizes it, restarts
/// the level (with the debug panel's restart, so the game must run in debug mode) and quits and
/// comes back. It reads the scene only to choose where to aim, and acts
/// only through touches and the window's events.
class RecklessPlayer {
public:
    /// `beforeReload` is called just before the level goes away (a restart or a quit), and
    /// `afterReload` once the shop is playable again, or has failed to become so (false).
    RecklessPlayer(GameProcess& game, std::uint64_t seed, std::function<void()> beforeReload,
                   std::function<void(bool)> afterReload);

    /// One reckless move, now and then; returns what it did, or an empty text when it did nothing.
    std::string Act();

    [[nodiscard]] const RecklessStats& Stats() const { return _stats; }

private:
    std::string TapAnywhere();
    std::string DragAnywhere();
    std::string TwoFingers();
    std::string AbsurdPrice();
    std::string MendPrice();
    std::string LoseFocus();
    std::string Resize();
    std::string RestartLevel();
    std::string QuitAndReturn();

    bool OpenPriceTag(Shelf& shelf);
    /// Lets the products in flight land, so that the books taken before a reload are whole.
    void Settle();
    /// Toggles the debug panel with its key; whether the panel is shown afterwards.
    bool DebugGesture();
    [[nodiscard]] engine::Vec2 Anywhere();
    [[nodiscard]] int Between(int low, int high);

    GameProcess& _game;
    std::mt19937_64 _random;
    std::function<void()> _beforeReload;
    std::function<void(bool)> _afterReload;
    RecklessStats _stats;
    /// Products left at an absurd price, and the game time they were set, to be put right later.
    std::vector<std::pair<ProductType, double>> _absurd;
    double _lastReload = 0;
};

} // namespace playtest
