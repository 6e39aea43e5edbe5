#pragma once

#include "game/framework/game_enums.h"
#include "support/game_process.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Button;
}
class BoxContainer;
class ItemStorage;
class Shelf;

namespace testing_support {
class TutorialGuide;
}

namespace playtest {

using testing_support::GameProcess;

/// What the bot has done, and what went wrong on the way.
struct ShopkeeperStats {
    int served = 0; ///< Shoppers whose payment the bot settled.
    int cash = 0;   ///< Of those, paid in cash.
    int card = 0;   ///< Of those, paid by card.
    int boxesBought = 0;
    int boxesStocked = 0;
    int unitsBought = 0;
    int pricesSet = 0;
    int rewardsTaken = 0;
    int failedMoves = 0; ///< Moves that did not come off (a walk that did not arrive, a tap on nothing).
    std::vector<std::string> notes;
};

/// The player as code: it keeps the shelves stocked, prices new goods, serves every shopper at
/// the till in cash or by card, buys the units it can afford and ends the day. It reads the
/// scene to decide and acts only through the bot's touches.
class Shopkeeper {
public:
    /// `shot` is called at the main moments with a name for the picture.
    Shopkeeper(GameProcess& game, std::uint64_t seed, std::function<void(const std::string&)> shot = {});
    ~Shopkeeper();
    Shopkeeper(const Shopkeeper&) = delete;
    Shopkeeper& operator=(const Shopkeeper&) = delete;

    /// Writes each move that fails, with the game time, to the error stream.
    bool trace = false;
    /// What the bot is about, for the trace.
    const char* doing = "";

    /// One decision and its move; returns what it did, or an empty text when it only waited.
    std::string Act();

    /// The day's summary is shown: the next tap on its button starts the next day.
    [[nodiscard]] static bool DaySummaryShown();
    /// Taps the summary's button and waits for the next day to be playable.
    bool StartNextDay();

    /// The level was loaded again (the game closed and opened, say): the tutorial guide starts afresh.
    void LevelReloaded();

    [[nodiscard]] const ShopkeeperStats& Stats() const { return _stats; }
    /// The goods the shop holds: on the shelves, in boxes on the pallet, in the hands or on the floor.
    [[nodiscard]] static int GoodsInTheShop();
    /// The goods on the shelves alone.
    [[nodiscard]] static int GoodsOnTheShelves();
    /// The button is what a finger on its middle would touch: it is on the screen and no other
    /// screen lies over it.
    [[nodiscard]] static bool OnTop(const engine::Button& button);
    /// The goods bought since the start, as the bot counted them when it bought.
    [[nodiscard]] int GoodsBought() const { return _goodsBought; }

private:
    bool CloseScreens();
    bool BackToOwnView();
    bool ServeTill();
    /// Whether a screen, or a tutorial's focus on one control, lies over the till's view.
    static bool TillCovered();
    bool Restock();
    bool BuyGoods();
    bool BuyUnit();
    bool OpenStore();
    bool EndDay();
    bool EarnCoins();

    bool WalkTo(engine::Vec3 target, float stop);
    bool TakeBox(BoxContainer& box);
    bool StockFromHands();
    bool BinEmptyBox();
    bool SetPrice(Shelf& shelf);
    bool PayInCash();
    bool PayByCard();
    bool OpenShopPage(bool equipment);
    void CloseShopWindow();
    void Shot(const std::string& name);
    void Failed(const char* where);

    [[nodiscard]] std::vector<ItemStorage*> Units() const;
    [[nodiscard]] Shelf* ShelfFor(ProductType product, ItemStorage*& unit) const;
    [[nodiscard]] int FreeRoomFor(ProductType product) const;

    GameProcess& _game;
    std::mt19937_64 _random;
    std::function<void(const std::string&)> _shot;
    ShopkeeperStats _stats;
    std::vector<ProductType> _priced; ///< Products whose tag the bot has set since the start.
    std::vector<std::string> _shotsTaken;
    int _goodsBought = 0;
    /// Follows a running tutorial's instructions; made for each run of the program.
    std::unique_ptr<testing_support::TutorialGuide> _guide;
    const testing_support::Bot* _guideBot = nullptr;
};

} // namespace playtest
