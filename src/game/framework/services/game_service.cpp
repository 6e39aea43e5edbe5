/*
 * Binds the screens' buttons to level actions and carries each level from Init to its end. Init
 * prepares the UI and starts DelayedInit, which picks the level's event a frame later and starts
 * StartRoutine2, which calls StartGame after one more frame. Victory and Defeat share GameOver and
 * are guarded by _gameOver, which Init clears. LoadNextLevel raises the saved level number and
 * goes through LoadGameLevel, while Restart reloads the current scene. Other services are looked
 * up at each use and skipped when null.
 */
#include "game/framework/services/game_service.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "game/debug/debug_ui.h"
#include "game/feedback/audio_service.h"
#include "game/feedback/feedback_service.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/bootstrap.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/input_service.h"
#include "game/framework/services/levels_service.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/version_service.h"
#include "game/framework/services/wallet_service.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "game/publisher/ad_manager.h"
#include "game/publisher/i_ads_service.h"
#include "game/publisher/remote_service.h"
#include "game/screens/game_ui.h"
#include "game/screens/progression_ui.h"
#include "game/screens/settings_ui.h"
#include "game/screens/shop_ui.h"
#include "game/screens/ui_controller.h"
#include "game/screens/victory_ui.h"
#include "game/screens/wallet_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

using Drovi::Storages::Storages;

void GameService::OnCreate() { Instance = this; }

void GameService::OnDestroy() {
    GameEvents::OnMarketOpened.Unsubscribe(this, &GameService::MarketOpened);
    GameEvents::OnMarketClosed.Unsubscribe(this, &GameService::MarketClosed);
    // The comparison keeps a newer service registered if it took the place before this one was
    // destroyed.
    if (Instance == this) Instance = nullptr;
}

void GameService::OnFirstFrame() {
    StartRoutine(Wire());
    // Started here rather than inside the wiring, whose end would end it; the wiring has wired the
    // screens by now, since it runs to its first wait at once.
    if (Debug::Enabled()) StartRoutine(DebugPanel());
}

int GameService::Level() const { return Storages::Get<GameStorage>().Data.Level; }

bool GameService::Loading() {
    // Loading is asked of the concrete class, hence the cast. With no scene service, or another
    // implementation of the interface, the answer is false.
    const auto* scenes = dynamic_cast<const SceneService*>(SceneService::Instance);
    return scenes && scenes->Loading();
}

engine::Routine GameService::Wire() {
    (void)Storages::Get<GameStorage>(); // the first access: the data-version check and the load
    WireScreens();
    // WireScreens set the toggles without notifying, so the saved haptic and sound switches are
    // handed to their services here.
    if (IFeedbackService* feedback = FeedbackService::Instance) {
        feedback->SetEnabled(Storages::Get<GameStorage>().Data.HapticEnabled);
    }
    if (IAudioService* audio = AudioService::Instance) audio->SetMute(!Storages::Get<GameStorage>().Data.SoundEnabled);
    // Without a Bootstrap nothing else in the start sequence loads a level, so the level already
    // open is initialised from here, one frame later.
    if (!Bootstrap::Instance) {
        co_await engine::NextFrame();
        Init();
    }
    // With a Bootstrap there was no wait, and these are subscribed within the first frame;
    // otherwise they follow Init.
    GameEvents::OnMarketOpened.Subscribe(this, &GameService::MarketOpened);
    GameEvents::OnMarketClosed.Subscribe(this, &GameService::MarketClosed);
}

namespace {
// Null means that there is no UIController. A screen missing from an existing controller is a
// different case, met as std::out_of_range in DebugPanel.
template <class T> T* Screen() {
    IUIController* ui = UIController::Instance;
    return ui ? &ui->Get<T>() : nullptr;
}

// Skips a button the screen does not have. The action is added to those already bound, so binding
// twice would run it twice per click.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick += std::move(action);
}
} // namespace

void GameService::WireScreens() {
    // Screen returns null only without a controller, so this one check also covers the three
    // dereferences below.
    if (!UIController::Instance) return;
    VictoryUI& victory = *Screen<VictoryUI>();
    // A routine rather than a plain call, because OnNextButton waits a frame between its notice
    // and the load.
    victory.OnNextButton = [this] { StartRoutine(OnNextButton()); };
    Bind(victory.RestartButton, [this] { Restart(); });
    Bind(victory.SettingsButton, [this] { OnSettingsButton(); });

    GameUI& hud = *Screen<GameUI>();
    Bind(hud.SettingsButton, [this] { OnSettingsButton(); });
    Bind(hud.SkipButton, [this] { OnSkipButton(); });
    Bind(hud.RestartButton, [this] { Restart(); });

    SettingsUI& settings = *Screen<SettingsUI>();
    const GameStorage::GameStorageData& saved = Storages::Get<GameStorage>().Data;
    // The toggles take the saved switches before they are bound, so setting them calls nothing.
    if (settings.SoundToggle) settings.SoundToggle->SetIsOnWithoutNotify(saved.SoundEnabled);
    if (settings.MusicToggle) settings.MusicToggle->SetIsOnWithoutNotify(saved.MusicEnabled);
    if (settings.HapticToggle) settings.HapticToggle->SetIsOnWithoutNotify(saved.HapticEnabled);
    if (settings.SoundToggle) settings.SoundToggle->onValueChanged += [this](bool on) { SetSound(on); };
    if (settings.MusicToggle) settings.MusicToggle->onValueChanged += [this](bool on) { SetMusic(on); };
    if (settings.HapticToggle) settings.HapticToggle->onValueChanged += [this](bool on) { SetHaptic(on); };
    Bind(settings.WithdrawConcentButton, [] { Debug::Log("rewoke withdraw Concent"); });
    Bind(settings.SupportButton, [] { Debug::Log("support button"); });
    // Counterpart of OnSettingsButton: SettingsOpened stays true until the panel reports that it
    // has closed.
    settings.OnClose = [this] { _settingsOpened = false; };
}

engine::Routine GameService::DebugPanel() {
    auto gesture = [] {
        const engine::Input* input = engine::Application::Get().Module<engine::Input>();
        return input && (input->TouchCount() > 4 || input->GetKey(engine::Key::D));
    };
    for (;;) {
        if (gesture()) {
            DebugUI* panel = nullptr;
            try {
                panel = Screen<DebugUI>();
            } catch (const std::out_of_range&) {
                // A screens scene without the panel: the gesture does nothing.
            }
            if (panel) panel->SetActive(!panel->ActiveSelf());
            // Every wait here lasts at least a frame, so the gesture is waited out only after a
            // toggle; otherwise a press that began during the wait would go unseen.
            auto held = engine::While(gesture);
            // Holding D for 100 frames toggles the panel once, since the loop goes on only after
            // the gesture has ended.
            co_await std::move(held);
        }
        auto frame = engine::NextFrame();
        co_await frame;
    }
}

void GameService::SetSound(bool on) {
    Storages::Get<GameStorage>().Data.SoundEnabled = on;
    Storages::Save<GameStorage>();
    // The saved switch says on, the service takes mute, so the value is inverted.
    if (IAudioService* audio = AudioService::Instance) audio->SetMute(!on);
}

void GameService::SetMusic(bool on) {
    Storages::Get<GameStorage>().Data.MusicEnabled = on;
    Storages::Save<GameStorage>();
    // The call takes no value, unlike SetMute, so the new switch is already in storage when it is
    // made.
    if (IAudioService* audio = AudioService::Instance) audio->UpdateMainMusicState();
}

void GameService::SetHaptic(bool on) {
    Storages::Get<GameStorage>().Data.HapticEnabled = on;
    Storages::Save<GameStorage>();
    if (IFeedbackService* feedback = FeedbackService::Instance) feedback->SetEnabled(on);
}

void GameService::OnSettingsButton() {
    SettingsUI* settings = Screen<SettingsUI>();
    if (!settings) return;
    // Each switch slides toward the saved setting while the panel opens.
    const GameStorage::GameStorageData& saved = Storages::Get<GameStorage>().Data;
    for (const auto& [toggle, on] :
         {std::pair{settings->SoundToggle, saved.SoundEnabled}, std::pair{settings->HapticToggle, saved.HapticEnabled},
          std::pair{settings->MusicToggle, saved.MusicEnabled}}) {
        // Without notice, so that opening the panel does not run SetSound, SetMusic or SetHaptic
        // and save again.
        if (toggle) toggle->SetIsOnWithoutNotify(on);
    }
    _settingsOpened = true;
    settings->Open();
}

void GameService::OnSkipButton() {
    if (GameUI* hud = Screen<GameUI>(); hud && hud->SkipButton) hud->SkipButton->Owner().SetActive(false);
    // The button is hidden before the ad is asked for, so it cannot be pressed again meanwhile.
    // The reward may arrive after the level has ended another way; Victory then returns at its
    // _gameOver check.
    Drovi::Managers::AdManager::ShowSkipForReward([this](bool rewarded) {
        if (rewarded) Victory();
    });
}

engine::Routine GameService::OnNextButton() {
    if (VictoryUI* victory = Screen<VictoryUI>()) victory->SetActive(false);
    OnNextButtonClick.Invoke();
    // Gives subscribers of OnNextButtonClick a frame before the load begins.
    co_await engine::NextFrame();
    LoadNextLevel();
}

// Clears _gameOver before announcing the level, so listeners of OnInit see a running game and a
// later Victory or Defeat is accepted. The shop is initialised before BindShop lets other screens
// open it.
void GameService::Init() {
    _gameOver = false;
    ServicesEvents::Init();
    ShopUI* shop = Screen<ShopUI>();
    if (shop) shop->Init();
    if (GameUI* hud = Screen<GameUI>()) {
        hud->SetActive(true);
        if (hud->SkipButton) hud->SkipButton->Owner().SetActive(false);
    }
    if (ProgressionUI* progression = Screen<ProgressionUI>()) progression->SetActive(true);
    if (shop && !_shopBound) BindShop(*shop);
    if (IWalletService* wallet = WalletService::Instance) wallet->ShowUIWallet();
    if (IInputService* input = InputService::Instance) input->SetEnabled(true);
    StartRoutine(DelayedInit());
}

// The handlers outlive this call, so they hold a Ref to the shop and test it each time they run.
// They are assigned rather than added, replacing whatever handler was set before.
void GameService::BindShop(ShopUI& shop) {
    _shopBound = true;
    const engine::Ref<ShopUI> screen(&shop);
    if (WalletUI* wallet = Screen<WalletUI>()) {
        wallet->OnAdd = [screen] {
            if (!screen) return;
            screen->Open();
            screen->OpenIAPTab();
        };
    }
    if (GameUI* hud = Screen<GameUI>()) {
        hud->OnToggleShop = [screen] {
            if (!screen) return;
            if (screen->ActiveSelf()) {
                screen->Close();
            } else {
                screen->Open();
            }
        };
    }
}

engine::Routine GameService::DelayedInit() {
    co_await engine::NextFrame();
    // Drops the previous level's event, which would otherwise remain readable through
    // MainLevelEvent.
    _levelEvent = EventData();
    bool found = false;
    if (ILevelsService* levels = LevelsService::Instance) {
        std::vector<EventData> events;
        if (levels->TryGetLevelEvents(Level(), events)) {
            for (const EventData& e : events) {
                // Skin events do not decide the level's kind. Among the others the last one wins:
                // for a list of A, Skin, B the level runs as B.
                if (e.Type != EventData::EventType::Skin) {
                    _levelEvent = e;
                    found = true;
                }
            }
        }
    }
    // StartRoutine2 waits a frame before it calls StartGame, so _levelEvent is settled below
    // before it is announced.
    StartRoutine(StartRoutine2());
    // No event, or Skin events only: the level gets an event built from its number.
    if (!found) _levelEvent = EventData(Level());
    if (_levelEvent.Type == EventData::EventType::Default) {
        if (IVersionService* version = VersionService::Instance) version->CheckUpdates();
    }
    // Comes after the choice above, since the music depends on the final event.
    if (IAudioService* audio = AudioService::Instance) audio->InitLevelMusic(_levelEvent);
}

engine::Routine GameService::StartRoutine2() {
    co_await engine::NextFrame();
    StartGame();
    _skipDelay = StartRoutine(SkipDelay());
}

engine::Routine GameService::SkipDelay() {
    const Drovi::Remote::IRemoteService* remote = Drovi::Remote::RemoteService::Instance;
    const float delay = remote ? remote->Data().SkipButtonShowDelayInS : 30.0f;
    co_await engine::RealSeconds(delay);
}

void GameService::StartGame() {
    // The second argument tells a level's first start from a repeat. It is read before the flag is
    // set: true after LoadNextLevel, which clears the flag, and false when the same level starts
    // again after Restart.
    ServicesEvents::StartGame(_levelEvent, !_levelStarted);
    _levelStarted = true;
    GameEvents::OnStartLevel.Invoke();
    if (IAdsService* ads = IAdsService::Instance) ads->ShowBanner();
}

void GameService::DeInit() {
    _skipDelay.Stop();
    _skipDelay = {};
    ServicesEvents::DeInit();
}

// The part common to both endings. The flag goes up first, so anything called from here that asks
// for Victory or Defeat again is turned away.
void GameService::GameOver() {
    _gameOver = true;
    if (GameUI* hud = Screen<GameUI>()) hud->SetActive(false);
    if (IInputService* input = InputService::Instance) input->SetEnabled(false);
    if (IAdsService* ads = IAdsService::Instance) ads->HideBanner();
    ServicesEvents::GameOver();
}

// The first ending counts: a second call, or one after Defeat, does nothing until Init clears the
// flag. OnEndLevel goes out last, when the screens are hidden and the victory has been announced.
void GameService::Victory() {
    if (_gameOver) return;
    GameOver();
    if (GameUI* hud = Screen<GameUI>()) hud->SetActive(false);
    if (IWalletService* wallet = WalletService::Instance) wallet->HideUIWallet();
    if (ProgressionUI* progression = Screen<ProgressionUI>()) progression->SetActive(false);
    ServicesEvents::Victory(_levelEvent);
    GameEvents::OnEndLevel.Invoke(true);
}

// Unlike Victory, leaves the wallet and progression displays as they are and opens the defeat
// screen itself.
void GameService::Defeat() {
    if (_gameOver) return;
    GameOver();
    if (DefeatUI* defeat = Screen<DefeatUI>()) defeat->SetActive(true);
    ServicesEvents::Defeat();
    GameEvents::OnEndLevel.Invoke(false);
}

void GameService::LoadNextLevel() {
    // Checked before the number changes, so a second press during a load cannot skip a level.
    if (Loading()) return;
    _levelStarted = false;
    GameStorage& storage = Storages::Get<GameStorage>();
    storage.Data.Level += 1;
    // Saved before the load, and raised before LoadLevel asks for Level(): from level 4, both the
    // scene choice and the stored progress already say 5.
    Storages::Save<GameStorage>();
    LoadGameLevel(nullptr);
}

void GameService::Restart() {
    if (Loading()) return;
    // Must precede the reload, which takes the level's components and their unsaved state with it.
    RecordAsOnFocusLoss();
    if (ISceneService* scenes = SceneService::Instance) scenes->LoadSceneRoutine(scenes->CurrentBuildIndex(), true);
}

void GameService::RecordAsOnFocusLoss() {
    // The level's systems keep the day (takings, shopper counts, the open store, the boxes and
    // shelves) in memory and record it when the focus goes; a reload would drop it unrecorded.
    // Only components that have had their first frame hear it, as with a real loss of focus.
    const std::vector<engine::Component*> components = engine::Application::Get().ActiveComponents();
    // Walks a local copy of the list, so a handler that adds or removes components does not
    // disturb the loop. The active check is made at each turn because an earlier handler may have
    // switched a later component off.
    for (engine::Component* c : components) {
        if (c->IsActiveAndEnabled() && engine::Hooks::Started(*c)) engine::Hooks::Focus(*c, false);
    }
    // Last, so that whatever the handlers wrote into GameStorage is included.
    Storages::Save<GameStorage>();
}

void GameService::LoadGameLevel(std::function<void()> onLoad) { StartRoutine(LoadLevel(std::move(onLoad))); }

engine::Routine GameService::LoadLevel(std::function<void()> onLoad) {
    ISceneService* scenes = SceneService::Instance;
    // Ends without calling onLoad, since no level was loaded.
    if (!scenes) co_return;
    // Without a levels service the offset is 0, which gives scene 0 + 4 = 4.
    const int offset = LevelsService::Instance ? LevelsService::Instance->GetLevelIndex(Level()) : 0;
    const double started = engine::Application::Get().Realtime();
    auto load = scenes->LoadScene(offset + EngineConstants::START_LEVEL_INDEX, true, false);
    co_await std::move(load);
    const double now = engine::Application::Get().Realtime();
    ColorLog::Log(engine::Format("Level load time {0}", now - started), engine::Color::Rgb(0, 1, 0));
    ColorLog::Log(
        engine::Format("Time from application start {0}", engine::Application::Get().GetTime().realtimeSinceStartup),
        engine::Color::Rgb(1, 0.92156863f, 0.015686275f));
    // Runs before the first-start notice below, so Bootstrap's OnApplicationLoaded precedes
    // OnLevelStartedFirstTime. LoadNextLevel passes null here.
    if (onLoad) onLoad();
    GameStorage& storage = Storages::Get<GameStorage>();
    // Lets the notice through once per level number, across runs too: at level 5 with 4 recorded,
    // 5 is saved and announced, and loading level 5 again stays silent. The record is saved before
    // the notice.
    if (storage.Data.LastStartedLevel != storage.Data.Level) {
        storage.Data.LastStartedLevel = storage.Data.Level;
        Storages::Save<GameStorage>();
        ServicesEvents::OnLevelStartedFirstTime.Invoke(storage.Data.Level);
    }
}
