#pragma once

#include "engine/core/math.h"

#include <functional>

namespace engine {
class Application;
}

namespace app {

class GameHost;

/// Where the player stands and how the eye is turned.
struct ViewPose {
    engine::Vec3 position{0};
    float yaw = 0;   ///< Degrees; positive turns right.
    float pitch = 0; ///< Degrees; positive looks down.
};

/// The shop at its busiest, reached through the game's own systems: a player at the top level
/// buys every shelf unit on the shop's equipment page and fills the box storage from its grocery
/// page, every shelf is stocked, the sign board opens the store, and the customer system brings
/// eight shoppers and six passers-by. The HUD stays up throughout.
class BenchShop {
public:
    static constexpr int Shoppers = 8;
    static constexpr int PassersBy = 6;

    /// Writes the saved record of a player who has reached the top level, finished every tutorial
    /// and has coins enough for the whole shop. Runs before the game starts, on a new data folder.
    static void PrepareSave(engine::Application& app);

    /// `step` runs one frame of the game (drawn or not: the caller decides).
    BenchShop(GameHost& host, std::function<void()> step);

    /// Whether the level is loaded, its HUD shown and the player's input on.
    [[nodiscard]] static bool Playable();
    /// Whether the loading fade is covering or uncovering the screen: its cover is neither clear nor opaque.
    [[nodiscard]] static float LoadingCover();

    /// Waits out the day's opening fade, then buys, stocks and opens the store. False, with the
    /// reason in `error`, when the shop cannot be brought there.
    bool Fill(std::string& error);
    /// Brings the customers in until the shop holds all of them. False when it takes too long.
    bool Crowd(std::string& error);
    /// Tops the shoppers up when one has left (call once a frame while measuring).
    void KeepCrowded();

    [[nodiscard]] static int ShopperCount();
    [[nodiscard]] static int PasserByCount();

    /// Puts the player at `pose`.
    static void Pose(const ViewPose& pose);
    /// The player's pose now.
    [[nodiscard]] static ViewPose CurrentPose();
    /// Places on the shop floor, clear of solid things, in every direction and two tilts of the
    /// eye: the poses among which the worst view is looked for.
    [[nodiscard]] static std::vector<ViewPose> CandidatePoses();

private:
    void Step(int frames = 1);
    bool BuyUnits(std::string& error);
    bool BuyBoxes(std::string& error);
    bool StockShelves(std::string& error);
    bool OpenStore(std::string& error);

    GameHost& _host;
    std::function<void()> _step;
    int _spawnCooldown = 0; ///< Frames until the next shopper may be brought in.
};

} // namespace app
