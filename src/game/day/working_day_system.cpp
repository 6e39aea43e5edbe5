/*
 * Runs one shop day, from reading back the save to the summary at its end. Start restores the
 * clock, the store and the takings, then calls DoEverySecond for as long as it runs; at the
 * closing hour that stops the clock and shuts the store. CheckDayEnd waits for the last shopper
 * and then either shows the end button or calls DayEnd, which starts DayEndRoutine. That routine
 * saves, shows the results, resets the counts and saves again. Meanwhile Open and Close switch
 * customer spawning, and each late frame sets the light from the clock.
 */
#include "game/day/working_day_system.h"

#include "engine/core/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "game/customers/customer_system.h"
#include "game/floor/sign_board.h"
#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/ui_service.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/extension_methods.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/shop_ui.h"
#include "game/screens/time_widget.h"
#include "game/screens/transition_ui.h"
#include "game/screens/ui_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using Drovi::Configs::Configs;
using Drovi::Storages::Storages;

namespace {

IUIController* Screens() { return UIService::Instance(); }

int OpeningSeconds(const ClockConfig& clock) {
    return IClockService::ConvertToSeconds(clock.DayStartHour, clock.DayStartMinute, 0);
}

} // namespace

void WorkingDaySystem::Construct(CustomerSystem* customerSystem, Core::Systems::SaveSystem::SaveSystem* saveSystem) {
    _customerSystem = customerSystem;
    _saveSystem = saveSystem;
}

void WorkingDaySystem::OnCreate() { IStoreControl::Instance = this; }

void WorkingDaySystem::OnDestroy() {
    Unsubscribe();
    // Another instance may have registered itself since, and its entry must stay.
    if (IStoreControl::Instance == this) IStoreControl::Instance = nullptr;
}

void WorkingDaySystem::OnDisable() {
    Unsubscribe();
    _dayEndRoutine = {};
}

// OnDisable and OnDestroy both call this, so the flag makes the second call do nothing. OnEndDay
// holds a lambda with this object's pointer and has to be cleared before the object goes.
void WorkingDaySystem::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnCustomersCounterUpdated.Unsubscribe(this, &WorkingDaySystem::CheckDayEnd);
    GameEvents::OnCustomerPayed.Unsubscribe(this, &WorkingDaySystem::OnCustomerPayed);
    if (gameUI) gameUI->OnEndDay = nullptr;
}

int WorkingDaySystem::CustomersAmount() const { return _customerSystem ? _customerSystem->IDCustomerCounter() : 0; }
int WorkingDaySystem::PayedCustomers() const { return _customerSystem ? _customerSystem->IDPayedCounter() : 0; }

float WorkingDaySystem::EnjoyedCustomers01() const {
    const int spawned = CustomersAmount();
    if (spawned <= 0) return 0;
    return std::max(0.0f, static_cast<float>(PayedCustomers()) / static_cast<float>(spawned));
}

// With 7 paying customers out of 9 the share is 0.778 and the result 78; with nobody spawned it is
// 0, which avoids a division by zero.
int WorkingDaySystem::EnjoyedCustomersPercent() const {
    return std::max(0, ExtensionMethods::RoundToInt(EnjoyedCustomers01() * 100));
}

void WorkingDaySystem::OnFirstFrame() { StartRoutine(Start()); }

engine::Routine WorkingDaySystem::Start() {
    gameConfig = Configs::Get<GameConfig>();
    _clockConfig = Configs::Get<ClockConfig>();
    GameStorage::GameStorageData& saved = Storages::Get<GameStorage>().Data;
    const int level = GameService::Instance ? GameService::Instance->Level() : saved.Level;
    const int t = saved.LevelClockTime;
    if (IUIController* ui = Screens()) {
        // A saved time of 0 counts as none stored, and the configured opening time is shown
        // instead. Otherwise 34200 seconds gives hour 9 (9.5 rounded down) and minute 30 (570
        // modulo 60).
        const double seconds = t;
        const int hours = t != 0 ? static_cast<int>(std::floor(std::fmod(seconds / 3600, 24)))
                                 : (_clockConfig ? _clockConfig->DayStartHour : 0);
        const int minutes = t != 0 ? static_cast<int>(std::floor(std::fmod(seconds / 60, 60)))
                                   : (_clockConfig ? _clockConfig->DayStartMinute : 0);
        if (const auto& widget = ui->Get<GameUI>().TimeWidget) widget->Init(level, hours, minutes);
    }
    _openMarketCount = 0;
    _closeMarketCount = 0;

    GameEvents::OnCustomersCounterUpdated.Subscribe(this, &WorkingDaySystem::CheckDayEnd);
    _earnedForDay = saved.EarnedForDay;
    GameEvents::OnCustomerPayed.Subscribe(this, &WorkingDaySystem::OnCustomerPayed);
    // Set before the first wait, so disabling the component while the level loads still undoes the
    // subscriptions.
    _subscribed = true;
    if (IClockService* clock = ClockService::Instance) clock->SetTime(0, 0, t);
    co_await engine::EndOfFrame();

    // The code below uses Screens() without a null check, so it has to wait until the screens are
    // there.
    auto ready = engine::Until([] { return Screens() && Screens()->IsInitialized(); });
    co_await std::move(ready);

    IUIController& ui = *Screens();
    TransitionUI& transition = ui.Get<TransitionUI>();
    transitionUI = &transition;
    transition.SetActive(true);
    transition.ShowStartDayFadeOut(engine::Format("DAY {0}", level));
    GameUI& hud = ui.Get<GameUI>();
    gameUI = &hud;
    if (hud.EndDayButton) hud.EndDayButton->Owner().SetActive(false);
    hud.OnEndDay = [this] { OnDayEndButton(); };

    // Open can start the clock itself, so the check below mainly serves a store that was saved
    // closed while the day's time was running.
    if (saved.IsStoreOpen) Open();
    if (IClockService* clock = ClockService::Instance; saved.IsTimeStarted && clock && !clock->IsTimeStarted())
        clock->TimeStart();
    _dayReadBack = true;

    for (;;) {
        auto second = engine::Seconds(1);
        co_await second;
        DoEverySecond();
    }
}

// Only the first opening of a day starts the working day and, if needed, the clock: from the saved
// time, or from the configured opening when that is 0. Reopening after a midday Close leaves the
// clock alone, and a call on an open store does nothing.
void WorkingDaySystem::Open() {
    if (_isStoreOpen) return;
    if (!_isWorkingDayStarted && !_isWorkingDayEnded) {
        _isWorkingDayStarted = true;
        IClockService* clock = ClockService::Instance;
        if (clock && !clock->IsTimeStarted()) {
            const int t = Storages::Get<GameStorage>().Data.LevelClockTime;
            if (t != 0) {
                clock->TimeStart(0, 0, t);
            } else if (_clockConfig) {
                clock->TimeStart(_clockConfig->DayStartHour, _clockConfig->DayStartMinute, 0);
            }
        }
    }
    if (_customerSystem) _customerSystem->EnableCustomerSpawn();
    _isStoreOpen = true;
    ++_openMarketCount;
    GameEvents::OnMarketOpened.Invoke();
}

// Stops new shoppers but leaves those already inside, so CheckDayEnd still has to wait for them.
void WorkingDaySystem::Close() {
    if (!_isStoreOpen) return;
    if (_customerSystem) _customerSystem->DisableCustomersSpawn();
    _isStoreOpen = false;
    ++_closeMarketCount;
    GameEvents::OnMarketClosed.Invoke();
}

void WorkingDaySystem::OnDayEndButton() {
    Close();
    DayEnd();
}

void WorkingDaySystem::DoEverySecond() {
    IClockService* clock = ClockService::Instance;
    // After the closing hour the stopped clock keeps this true every second; the repeats are
    // harmless because Close returns early on a closed store.
    if (clock && _clockConfig && clock->Hours() >= _clockConfig->DayEndHour) {
        _isWorkingDayEnded = true;
        clock->TimeStop();
        Close();
    }
    CheckDayEnd();
}

void WorkingDaySystem::CheckDayEnd() {
    // Reaching the closing hour is not enough: the shopper count must be zero as well. With no
    // customer system nobody is waited for.
    const bool canEnd = _isWorkingDayEnded && (!_customerSystem || _customerSystem->CustomersCount() == 0);
    // Without a config the day ends by itself. In manual mode the button is hidden again if canEnd
    // turns false.
    if (gameConfig && gameConfig->ManualDayEnd()) {
        if (gameUI && gameUI->EndDayButton) gameUI->EndDayButton->Owner().SetActive(canEnd);
    } else if (canEnd) {
        DayEnd();
    }
}

void WorkingDaySystem::OnFrame() {
    const engine::Input* input = engine::Application::Get().Module<engine::Input>();
    if (input && input->GetKeyDown(engine::Key::F)) DayEnd();
}

void WorkingDaySystem::DayEnd() {
    // One sequence a day: once it has run, the day stays ended until the next day's scene.
    if (isEndingDay || _dayEnded) return;
    // Set before the routine starts, since CheckDayEnd can keep calling DayEnd every second during
    // the fade.
    isEndingDay = true;
    _dayEndRoutine.Stop();
    _dayEndRoutine = StartRoutine(DayEndRoutine());
}

engine::Routine WorkingDaySystem::DayEndRoutine() {
    co_await engine::EndOfFrame();
    if (transitionUI) transitionUI->ShowEndDayFadein();
    auto fade = engine::Seconds(1);
    co_await fade;
    // The next day starts with the store closed and the clock stopped, however this day ended.
    Close();
    if (IClockService* clock = ClockService::Instance; clock && clock->IsTimeStarted()) clock->TimeStop();
    // Writes the takings to storage, where the summary below reads them.
    Save();
    co_await engine::EndOfFrame();

    if (IUIController* ui = Screens()) {
        // The summary stands alone over the dimmed shop: a shop window left open closes.
        try {
            if (ShopUI& shop = ui->Get<ShopUI>(); shop.ActiveSelf()) shop.Close();
        } catch (const std::out_of_range&) {
            // Screens without a shop have none to close.
        }
        DayEndUI& summary = ui->Get<DayEndUI>();
        summary.SetActive(true);
        // Must come before ResetCounters and the second Save, which zero the counts and the stored
        // takings shown here.
        summary.GenerateResult(CustomersAmount(), PayedCustomers(), EnjoyedCustomersPercent(),
                               Storages::Get<GameStorage>().Data.EarnedForDay);
    }
    GameEvents::OnDayEnded.Invoke();
    // The clock goes back to opening before the last Save, so that the closing time is not what
    // the next day starts from.
    if (IClockService* clock = ClockService::Instance; clock && _clockConfig)
        clock->SetTime(0, 0, OpeningSeconds(*_clockConfig));
    if (IGameService* game = GameService::Instance) game->Victory();
    if (_customerSystem) _customerSystem->ResetCounters();
    _earnedForDay = 0;
    Save();
    _dayEnded = true;
    isEndingDay = false;
}

void WorkingDaySystem::OnCustomerPayed(float amount) { _earnedForDay += amount; }

void WorkingDaySystem::OnFocus(bool /*hasFocus*/) { Save(); }

void WorkingDaySystem::Save() {
    GameStorage::GameStorageData& saved = Storages::Get<GameStorage>().Data;
    // A loss of focus while the level is still coming up (the window closed during the load)
    // would otherwise write a store and a clock that have not been opened and started yet.
    if (_dayReadBack) {
        saved.IsStoreOpen = _isStoreOpen;
        saved.IsTimeStarted = ClockService::Instance && ClockService::Instance->IsTimeStarted();
    }
    saved.EarnedForDay = _earnedForDay;
    // The time is stored before the full save; with no save system only GameStorage is written.
    if (_saveSystem) {
        _saveSystem->SaveTime();
        _saveSystem->Save();
    } else {
        Storages::Save<GameStorage>();
    }
}

void WorkingDaySystem::OnLateFrame() { UpdateLighting(); }

void WorkingDaySystem::UpdateLighting() {
    const IClockService* clock = ClockService::Instance;
    if (!clock || !_clockConfig) return;
    const int opening = OpeningSeconds(*_clockConfig);
    const int closing = IClockService::ConvertToSeconds(_clockConfig->DayEndHour, 0, 0);
    const int now = IClockService::ConvertToSeconds(clock->Hours(), clock->Minutes(), clock->Seconds());
    // At least 1 second, so that equal opening and closing times cannot divide by zero.
    const float span = static_cast<float>(std::max(1, closing - opening));
    // The elapsed share of the day: with hours from 9 to 21, 15:00 gives 0.5. Clamping holds the
    // morning look before opening and the evening look after closing.
    const float r = std::clamp(static_cast<float>(now - opening) / span, 0.0f, 1.0f);

    engine::GraphicsModule* graphics = engine::GraphicsModule::Current();
    if (!graphics) return;
    engine::Lighting light = engine::Lighting::Lerp(mainLight, areaLight, areaLightIntensityOverTime.Evaluate(r));
    const engine::Color sun = mainLightGradientOverTime.Evaluate(r);
    // The light is blended afresh on each call, so this multiplication does not build up from
    // frame to frame.
    light.sun *= engine::Vec3(sun.r, sun.g, sun.b) * mainLightIntensityOverTime.Evaluate(r);
    graphics->light = light;
    const float sky = skyboxTransitionOverTime.Evaluate(r);
    graphics->skyTop = engine::Color::Lerp(skybox.dayTop, skybox.duskTop, sky);
    graphics->skyBottom = engine::Color::Lerp(skybox.dayBottom, skybox.duskBottom, sky);
    // At sky 0 the tint is white, at 1 the full dusk tint. The same value is the lamps' alpha
    // below, so they fade in as the street turns to dusk.
    const engine::Color streetTint = engine::Color::Lerp(engine::Color::White, streetDuskTint, sky);
    for (const auto& renderer : street) {
        if (renderer) renderer->material.color = streetTint;
    }
    for (const auto& renderer : lights) {
        if (!renderer) continue;
        renderer->material.color = engine::Color::White.WithAlpha(sky);
        renderer->SetEnabled(sky > 0); // by day they cost nothing
    }
    if (engine::Camera* camera = engine::Camera::Main())
        camera->backgroundColor = engine::Color::Lerp(skybox.dayTop, skybox.duskTop, sky);
}
