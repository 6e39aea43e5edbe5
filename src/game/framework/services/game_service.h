#pragma once

#include "engine/core/callback.h"
#include "game/framework/services/game_events_listener.h"
#include "game/framework/services/i_game_service.h"

class ShopUI;

/// Runs the life of a level: initialises each freshly loaded level and makes it playable, starts
/// it two frames later, ends it as a victory or a defeat, and loads the next level or restarts.
class GameService final : public engine::Component, public IGameService {
public:
    static inline IGameService* Instance = nullptr;
    /// Raised when the victory screen's next button is used.
    static inline engine::CallbackList<> OnNextButtonClick;

    [[nodiscard]] int Level() const override;
    [[nodiscard]] bool IsGameOver() const override { return _gameOver; }
    [[nodiscard]] bool SettingsOpened() const override { return _settingsOpened; }
    [[nodiscard]] const EventData& MainLevelEvent() const override { return _levelEvent; }
    [[nodiscard]] bool IsMarketOpen() const override { return _isMarketOpen; }
    void Init() override;
    void DeInit() override;
    void Victory() override;
    void Defeat() override;
    /// Records the day as a loss of focus does, then reloads the current level; ignored while a
    /// load is under way.
    void Restart() override;
    /// Moves to the next day; ignored while a load is under way, before the level number changes.
    void LoadNextLevel() override;
    void LoadGameLevel(std::function<void()> onLoad) override;
    void StartGame();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;

private:
    engine::Routine Wire();
    void WireScreens();
    /// The wallet's "+" opens the shop on its store page; the HUD's shop button opens and closes it.
    void BindShop(ShopUI& shop);
    void OnSettingsButton();
    void OnSkipButton();
    engine::Routine OnNextButton();
    void SetSound(bool on);
    void SetMusic(bool on);
    void SetHaptic(bool on);
    engine::Routine DelayedInit();
    engine::Routine StartRoutine2();
    engine::Routine SkipDelay();
    /// In debug mode: five fingers or the D key held toggle the debug panel, once per gesture.
    engine::Routine DebugPanel();
    engine::Routine LoadLevel(std::function<void()> onLoad);
    void GameOver();
    void MarketOpened() { _isMarketOpen = true; }
    void MarketClosed() { _isMarketOpen = false; }
    [[nodiscard]] static bool Loading();
    /// Tells every started component that the focus went, so that each records what it keeps.
    static void RecordAsOnFocusLoss();

    bool _settingsOpened = false;
    bool _gameOver = false;
    bool _levelStarted = false;
    /// The wallet's "+" and the HUD's shop button are bound once, at the first level.
    bool _shopBound = false;
    EventData _levelEvent;
    engine::RoutineHandle _skipDelay;
    bool _isMarketOpen = false;
};
