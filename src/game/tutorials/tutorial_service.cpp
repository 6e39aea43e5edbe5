#include "game/tutorials/tutorial_service.h"

#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/storage/storages.h"
#include "game/player/player.h"
#include "game/player/tutorial_progress.h"
#include "game/screens/game_ui.h"
#include "game/tutorials/customers_tutorial.h"
#include "game/tutorials/first_product_tutorial.h"
#include "game/tutorials/movement_tutorial.h"
#include "game/tutorials/product_buy_tutorial.h"
#include "game/tutorials/serve5_clients_tutorial.h"
#include "game/tutorials/tutorial_steps.h"

#include <algorithm>
#include <stdexcept>

using Drovi::Storages::Storages;

TutorialService::TutorialService() {
    _activeTutorials.push_back(std::make_unique<MovementTutorial>());
    _activeTutorials.push_back(std::make_unique<FirstProductTutorial>());
    _activeTutorials.push_back(std::make_unique<CustomersTutorial>());
    _activeTutorials.push_back(std::make_unique<ProductBuyTutorial>());
    _activeTutorials.push_back(std::make_unique<Serve5ClientsTutorial>());
}

TutorialService::~TutorialService() = default;

void TutorialService::OnCreate() {
    GameEventsListener::OnCreate();
    ITutorialService::Instance = this;
    ITutorials::Instance = this;
    CollectTutorials();
}

void TutorialService::OnDestroy() {
    if (ITutorialService::Instance == this) ITutorialService::Instance = nullptr;
    if (ITutorials::Instance == this) ITutorials::Instance = nullptr;
    GameEventsListener::OnDestroy();
}

void TutorialService::CollectTutorials() {
    for (const auto& tutorial : _activeTutorials) {
        const TutorialBase& one = *tutorial;
        const auto [it, inserted] = _tutorials.emplace(typeid(one), tutorial.get());
        if (!inserted) throw std::logic_error("the tutorial chain holds a class twice");
    }
}

std::size_t TutorialService::IndexOf(std::type_index type) const {
    const TutorialBase* tutorial = _tutorials.at(type);
    for (std::size_t i = 0; i < _activeTutorials.size(); ++i) {
        if (_activeTutorials[i].get() == tutorial) return i;
    }
    throw std::out_of_range("the tutorial is not in the chain");
}

int TutorialService::GetTutorialIndex(const TutorialBase& tutorial) const {
    return static_cast<int>(IndexOf(typeid(tutorial)));
}

bool TutorialService::IsTutorialShowed(int chainIndex) const {
    const auto& done = Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes;
    return std::find(done.begin(), done.end(), chainIndex) != done.end();
}

bool TutorialService::IsTutorialShowed(std::type_index type) const {
    return IsTutorialShowed(static_cast<int>(IndexOf(type)));
}

bool TutorialService::DayIsOver() {
    const auto* config = Drovi::Configs::Configs::Get<ClockConfig>();
    if (!config) return false;
    // The level's working day restores the saved time of day on its first frame: until then the
    // saved time is the day's.
    const IClockService* clock = ClockService::Instance;
    const int saved = Storages::Get<GameStorage>().Data.LevelClockTime;
    return (clock && clock->Hours() >= config->DayEndHour) || saved / 3600 >= config->DayEndHour;
}

void TutorialService::GameInitEvent() {
    // The throw button waits for the product-buy tutorial: until then a box cannot be thrown away.
    if (GameUI* hud = TutorialSteps::Hud(); hud && !hud->ThrowAllowed) {
        hud->ThrowAllowed = [] {
            return TutorialProgress::IsProductBuyTutorialShowed() && Player::Instance &&
                   Player::Instance->HasContainer();
        };
    }
    // Each tutorial starts once the one before it is complete.
    for (std::size_t i = 0; i < _activeTutorials.size(); ++i) {
        if (IsTutorialShowed(static_cast<int>(i))) continue;
        if (i > 0 && !IsTutorialShowed(static_cast<int>(i - 1))) continue;
        StartTutorial(i);
        return;
    }
}

void TutorialService::GameDeInitEvent() { StopTutorial(); }

void TutorialService::CallTutorial(std::type_index type) {
    if (!_tutorials.contains(type)) return;
    StartTutorial(IndexOf(type));
}

void TutorialService::StartTutorial(std::size_t index) {
    if (index >= _activeTutorials.size() || IsTutorialShowed(static_cast<int>(index))) return;
    // A day past its closing hour can only be ended: the earlier tutorials, which ask for an open
    // store and for shoppers, wait for the next day; the last one asks for the day's end.
    if (index + 1 < _activeTutorials.size() && DayIsOver()) return;
    _routine = StartRoutine(RunTutorial(*_activeTutorials[index]));
}

engine::Routine TutorialService::RunTutorial(TutorialBase& tutorial) {
    _currentTutorial = &tutorial;
    GameEvents::OnTutorialStarted.Invoke(tutorial);
    auto steps = tutorial.StartTutorial();
    co_await std::move(steps);
    FinishTutorial(tutorial);
}

void TutorialService::FinishTutorial(TutorialBase& tutorial) {
    tutorial.TutorialFinished();
    GameEvents::OnTutorialFinished.Invoke(tutorial);
    _currentTutorial = nullptr;
    _routine = {};
    const std::size_t index = IndexOf(typeid(tutorial));
    if (index + 1 < _activeTutorials.size()) StartTutorial(index + 1);
}

void TutorialService::StopTutorial() {
    _routine.Stop();
    _routine = {};
    TutorialBase* tutorial = _currentTutorial;
    if (!tutorial) return;
    // Not complete: the next level starts it afresh. What its step had shown goes with it.
    tutorial->TutorialFinished();
    tutorial->ReleaseLocks();
    GameEvents::OnTutorialFinished.Invoke(*tutorial);
    _currentTutorial = nullptr;
}
