#pragma once

#include "engine/core/ref.h"
#include "game/framework/game_enums.h"
#include "game/publisher/context_extras.h"
#include "game/publisher/day_end_extras.h"

#include <string>

class ProductPoints;
class ProgressionConfig;
class ProgressionSystem;
class WorkingDaySystem;
namespace Drovi::Tutorial {
class TutorialBase;
}
using Drovi::Tutorial::TutorialBase;
class PriceModel;
namespace Drovi::Configs {
class ProductsConfig;
}

namespace Drovi::Managers {

/// Turns the game's lifecycle and gameplay events into the publisher's analytics calls, most of
/// them with a JSON context that describes the shop at that moment, and writes a debug line for
/// each. It is brought up once at start by the managers' starter; it subscribes its gameplay
/// handlers at the first level initialisation and keeps them for the run.
class AnalyticsManager {
public:
    /// The one-time set-up at load: hears the application's first load and every level
    /// initialisation.
    static void StaticInit();
    /// Forgets every subscription flag, sum and system (when the application ends).
    static void Reset();

    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, int param1, int param2, const std::string& extra);
    static void TrackTagEvent(const std::string& eventName, const std::string& tag, int param1, int param2, int param3,
                              const std::string& extra);
    static void TrackLevelStart(int level, int score, const std::string& extra, int number);
    static void TrackLevelEnd(int level, int score, const std::string& extra, int number);
    static void TrackTutorialStart(const TutorialBase& tutorial);
    static void TrackTutorialStep(const TutorialBase& tutorial, int index, int extraStep, const std::string& stepName);
    static void TrackTutorialEnd(const TutorialBase& tutorial);
    static void OnWalletCoinsAdded(float count, CurrencySource source);
    static void OnWalletCoinsRemoved(float count, CurrencySource source);

    /// The context as indented JSON; empty before the first level initialisation.
    [[nodiscard]] static std::string GetContextJson();
    [[nodiscard]] static ContextExtras GetContext();
    [[nodiscard]] static std::string GetDayEndJson();
    [[nodiscard]] static DayEndExtras GetDayEndExtras();

    /// The tutorial step as reported: step × 10 + extra step with at least three digits, an
    /// underscore and the step's name.
    [[nodiscard]] static std::string StepId(int index, int extraStep, const std::string& stepName);

    [[nodiscard]] static float LevelProfit() { return _levelProfit; }
    [[nodiscard]] static float LevelSpending() { return _levelSpending; }
    [[nodiscard]] static int Level() { return level; }

private:
    static void OnApplicationLoaded();
    static void OnInit();
    static void OnStartLevel();
    static void OnEndLevel(bool victory);
    static void OnDayEnded();
    static void OnNewShelfBought(ShelfType type);
    static void OnProductBought(ProductType type);
    static void OnMarketOpened();
    static void OnMarketClosed();
    static void OnPriceUIOpened(ProductType type, PriceModel& priceModel);
    static void OnPriceUIChanged(ProductType type, PriceModel& priceModel, float from, float to);
    static void OnLevelUp(int newLevel);
    static void OnFirstBeltItemClicked();
    static void OnCustomerCheckedOut(CustomerPayType payType, float total);
    static void OnTutorialStarted(TutorialBase& tutorial);
    static void OnTutorialStepCompleted(TutorialBase& tutorial, int step, int extraStep, const std::string& name);
    static void OnTutorialFinished(TutorialBase& tutorial);
    static void OnShowInterstitial(const std::string& place);
    static void OnShopIAPPage(bool open);
    [[nodiscard]] static int PayedCustomers();
    [[nodiscard]] static int CurrentMarketLevel();

    static inline float _levelProfit = 0;   ///< Coins added to the wallet since the level initialised.
    static inline float _levelSpending = 0; ///< Coins spent since the level initialised.
    static inline engine::Ref<ProductPoints> productPoints;
    static inline const ProgressionConfig* progressionConfig = nullptr;
    static inline const Configs::ProductsConfig* productsConfig = nullptr;
    static inline engine::Ref<WorkingDaySystem> workingDaySystem;
    static inline engine::Ref<ProgressionSystem> progressionSystem;
    static inline bool init = false;
    static inline int level = 0; ///< The market level (the player's experience level).
};

} // namespace Drovi::Managers
