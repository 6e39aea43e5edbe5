#include "playtest/reckless_player.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/day/working_day_system.h"
#include "game/debug/debug_ui.h"
#include "game/floor/item_storage.h"
#include "game/floor/move_point.h"
#include "game/floor/price_view.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/ui_controller.h"
#include "playtest/shopkeeper.h"

#include <algorithm>
#include <cmath>

using SystemLocator::SystemsScope;

namespace playtest {

namespace {

constexpr int kFingerA = 7;
constexpr int kFingerB = 8;
/// Game seconds an absurd price stands before the player thinks better of it.
constexpr double kAbsurdFor = 40;
/// Game seconds played at least between two closings of the game.
constexpr double kPlayBetweenReloads = 150;

bool Usable(const engine::Button* button) {
    return button && button->Owner().ActiveInHierarchy() && button->IsInteractable();
}
ItemPriceChangeUI& PriceScreen() { return UIController::Instance->Get<ItemPriceChangeUI>(); }
bool PriceShown() { return UIController::Instance && PriceScreen().Owner().ActiveInHierarchy(); }
/// The day's clock runs and its closing hour has not come.
bool MidDay() {
    const IClockService* clock = ClockService::Instance;
    const WorkingDaySystem* day = SystemsScope::Get<WorkingDaySystem>();
    return clock && clock->IsTimeStarted() && day && !day->IsWorkingDayEnded();
}
bool DebugPanelShown() {
    return UIController::Instance && UIController::Instance->Get<DebugUI>().Owner().ActiveInHierarchy();
}

/// Taps a usable button unless the day's summary is up: it can come up over the price screen,
/// and a tap there would start the next day.
bool TapBeforeSummary(testing_support::Bot& bot, const engine::Button* button) {
    return Usable(button) && !Shopkeeper::DaySummaryShown() && bot.TapUi(*button);
}

/// The stocked shelves, one for each product.
std::vector<Shelf*> PricedShelves() {
    std::vector<Shelf*> shelves;
    if (ProductPoints* points = SystemsScope::Get<ProductPoints>()) {
        for (const auto& unit : points->GetItemStorages(true)) {
            for (const auto& shelf : unit->Shelves()) {
                if (!shelf || shelf->ItemsCount() == 0 || !shelf->GetPriceView()) continue;
                if (std::none_of(shelves.begin(), shelves.end(), [&](Shelf* s) { return s->Type() == shelf->Type(); }))
                    shelves.push_back(shelf.Get());
            }
        }
    }
    return shelves;
}

ItemStorage* UnitOf(const Shelf& shelf) {
    if (ProductPoints* points = SystemsScope::Get<ProductPoints>()) {
        for (const auto& unit : points->GetItemStorages(true))
            for (const auto& s : unit->Shelves())
                if (s.Get() == &shelf) return unit.Get();
    }
    return nullptr;
}

} // namespace

RecklessPlayer::RecklessPlayer(GameProcess& game, std::uint64_t seed, std::function<void()> beforeReload,
                               std::function<void(bool)> afterReload)
    : _game(game)
    , _random(seed ^ 0x5eedc0ffeeULL)
    , _beforeReload(std::move(beforeReload))
    , _afterReload(std::move(afterReload)) {}

int RecklessPlayer::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

engine::Vec2 RecklessPlayer::Anywhere() {
    const engine::Vec2 screen = _game.Modules().input.ScreenSize();
    return {static_cast<float>(Between(0, static_cast<int>(screen.x))),
            static_cast<float>(Between(0, static_cast<int>(screen.y)))};
}

std::string RecklessPlayer::Act() {
    // The day's summary waits for its button; a careless finger there would start the next day,
    // which the careful player does itself.
    if (Shopkeeper::DaySummaryShown()) return {};
    for (const auto& [product, since] : _absurd) {
        if (_game.GameSeconds() - since > kAbsurdFor) return MendPrice();
    }
    const int roll = Between(0, 99);
    if (roll < 40) return {}; // a careful stretch
    if (roll < 60) return TapAnywhere();
    if (roll < 70) return DragAnywhere();
    if (roll < 77) return TwoFingers();
    if (roll < 82) return AbsurdPrice();
    if (roll < 89) return LoseFocus();
    if (roll < 95) return Resize();
    // A player who closes the game comes back for a while before closing it again.
    if (_game.GameSeconds() - _lastReload < kPlayBetweenReloads) return {};
    _lastReload = _game.GameSeconds();
    if (roll < 98) return RestartLevel();
    return QuitAndReturn();
}

std::string RecklessPlayer::TapAnywhere() {
    const int taps = Between(1, 3);
    for (int i = 0; i < taps; ++i) {
        if (Shopkeeper::DaySummaryShown()) break;
        _game.Bot().Tap(Anywhere());
        _game.Step(Between(0, 20));
    }
    ++_stats.taps;
    return "tapped anywhere";
}

std::string RecklessPlayer::DragAnywhere() {
    engine::Input& input = _game.Modules().input;
    const engine::Vec2 from = Anywhere(), to = Anywhere();
    const int frames = Between(2, 40);
    input.FingerDown(kFingerA, from);
    _game.Step();
    for (int i = 1; i <= frames; ++i) {
        input.FingerMove(kFingerA, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        _game.Step();
    }
    input.FingerUp(kFingerA, to);
    _game.Step();
    ++_stats.drags;
    return "dragged anywhere";
}

std::string RecklessPlayer::TwoFingers() {
    engine::Input& input = _game.Modules().input;
    const engine::Vec2 a = Anywhere(), b = Anywhere(), a2 = Anywhere(), b2 = Anywhere();
    input.FingerDown(kFingerA, a);
    _game.Step(Between(0, 3));
    input.FingerDown(kFingerB, b);
    _game.Step();
    const int frames = Between(1, 30);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        input.FingerMove(kFingerA, a + (a2 - a) * t);
        input.FingerMove(kFingerB, b + (b2 - b) * t);
        _game.Step();
    }
    // Either finger may lift first.
    const bool aFirst = Between(0, 1) == 0;
    input.FingerUp(aFirst ? kFingerA : kFingerB, aFirst ? a2 : b2);
    _game.Step(Between(0, 5));
    input.FingerUp(aFirst ? kFingerB : kFingerA, aFirst ? b2 : a2);
    _game.Step();
    ++_stats.twoFingers;
    return "used two fingers";
}

bool RecklessPlayer::OpenPriceTag(Shelf& shelf) {
    if (PriceShown()) return true;
    ItemStorage* unit = UnitOf(shelf);
    if (!unit || !unit->GetMovePoint()) return false;
    testing_support::Bot& bot = _game.Bot();
    if (!bot.WalkPath(unit->GetMovePoint()->GetTransform().Position(), 0.3f, 15)) return false;
    const engine::Vec3 tag = shelf.GetPriceView()->GetTransform().Position();
    if (!bot.Face(unit->GetTransform().Position(), 3)) return false;
    bot.LookAt(tag);
    _game.StepSeconds(0.3f);
    if (!bot.TapAt(tag)) return false;
    return _game.RunUntil([] { return PriceShown(); }, 1);
}

std::string RecklessPlayer::AbsurdPrice() {
    std::vector<Shelf*> shelves = PricedShelves();
    if (shelves.empty()) return TapAnywhere();
    Shelf& shelf = *shelves[static_cast<std::size_t>(Between(0, static_cast<int>(shelves.size()) - 1))];
    const ProductType product = shelf.Type();
    if (!OpenPriceTag(shelf)) return "tried an absurd price";
    ItemPriceChangeUI& price = PriceScreen();
    _game.StepSeconds(0.4f);
    // All the way up or all the way down, a tap at a time until the price stops moving.
    engine::Button* button = Between(0, 1) == 0 ? price._add.Get() : price._subtract.Get();
    float last = -1;
    for (int i = 0; i < 1000 && Usable(button) && std::abs(price.ChosenPrice() - last) > 0.0001f; ++i) {
        last = price.ChosenPrice();
        for (int k = 0; k < 10; ++k)
            if (!TapBeforeSummary(_game.Bot(), button)) break;
    }
    const float chosen = price.ChosenPrice();
    if (!TapBeforeSummary(_game.Bot(), price.ApplyButton())) return "tried an absurd price";
    _game.StepSeconds(0.3f);
    std::erase_if(_absurd, [&](const auto& a) { return a.first == product; });
    _absurd.emplace_back(product, _game.GameSeconds());
    ++_stats.absurdPrices;
    return "set an absurd price of " + std::to_string(chosen);
}

std::string RecklessPlayer::MendPrice() {
    const auto it = std::find_if(_absurd.begin(), _absurd.end(),
                                 [&](const auto& a) { return _game.GameSeconds() - a.second > kAbsurdFor; });
    const ProductType product = it->first;
    Shelf* shelf = nullptr;
    for (Shelf* s : PricedShelves())
        if (s->Type() == product) shelf = s;
    // A product sold out has no tag to mend; it is priced again when it is stocked again.
    if (!shelf) {
        _absurd.erase(it);
        return {};
    }
    if (!OpenPriceTag(*shelf)) {
        it->second = _game.GameSeconds() - kAbsurdFor + 10; // try again a little later
        return "tried to mend a price";
    }
    ItemPriceChangeUI& price = PriceScreen();
    _game.StepSeconds(0.4f);
    const float market = price.MarketPriceValue();
    for (int i = 0; i < 4000 && price.ChosenPrice() + 0.001f < market; ++i)
        if (!TapBeforeSummary(_game.Bot(), price._add.Get())) break;
    for (int i = 0; i < 4000 && price.ChosenPrice() > market + 0.001f; ++i)
        if (!TapBeforeSummary(_game.Bot(), price._subtract.Get())) break;
    if (!TapBeforeSummary(_game.Bot(), price.ApplyButton())) return "tried to mend a price";
    _game.StepSeconds(0.3f);
    _absurd.erase(std::find_if(_absurd.begin(), _absurd.end(), [&](const auto& a) { return a.first == product; }));
    return "set the market price again";
}

std::string RecklessPlayer::LoseFocus() {
    _game.App().SetFocus(false);
    _game.Step(Between(1, 180));
    _game.App().SetFocus(true);
    _game.Step();
    ++_stats.focusLosses;
    return "lost the focus";
}

std::string RecklessPlayer::Resize() {
    static constexpr engine::Vec2 kSizes[] = {{450, 975}, {1080, 1440}, {1920, 1080}, {720, 1280}, {2340, 1080}};
    const engine::Vec2 size = kSizes[Between(0, std::size(kSizes) - 1)];
    _game.Modules().SetScreen(size);
    _game.Step(Between(1, 30));
    // A tap or two on the new layout, then back to the careful player's own size.
    if (Between(0, 1) == 0) TapAnywhere();
    _game.Modules().SetScreen(GameProcess::kScreen);
    _game.Step(Between(1, 30));
    ++_stats.resizes;
    return "resized the window";
}

void RecklessPlayer::Settle() {
    // A product on its way to the till's checked-out side lands within a quarter of a second.
    _game.StepSeconds(0.3f);
}

bool RecklessPlayer::DebugGesture() {
    // The D key held toggles the debug panel, once per press.
    engine::Input& input = _game.Modules().input;
    input.KeyDown(engine::Key::D);
    _game.Step(2);
    input.KeyUp(engine::Key::D);
    _game.Step(2);
    return DebugPanelShown();
}

std::string RecklessPlayer::RestartLevel() {
    // The game's own restart, in the middle of the day: the debug panel's finger switch reloads
    // the level. A player without the panel restarts by closing the game and opening it again,
    // here the first time closed again while the level is still loading.
    Settle();
    _beforeReload();
    bool started = false;
    // The panel's switch is tapped only where it shows on top: a window opened over the panel
    // (the shop's, say) takes the tap, and the player closes the game instead.
    if (Between(0, 1) == 0 && MidDay() && (DebugPanelShown() || DebugGesture()) &&
        Shopkeeper::OnTop(*UIController::Instance->Get<DebugUI>()._enableFingerButton) &&
        _game.Bot().TapUi(*UIController::Instance->Get<DebugUI>()._enableFingerButton)) {
        ++_stats.gameRestarts;
        started = _game.RunUntil([] { return !GameProcess::InTheShop(); }, 1) &&
                  _game.RunUntil([] { return GameProcess::InTheShop(); }, 8);
        if (DebugPanelShown()) DebugGesture();
    } else {
        if (DebugPanelShown()) DebugGesture();
        _game.Quit();
        _game.Start(static_cast<float>(Between(1, 90)) * GameProcess::kFrame);
        _game.Quit();
        started = _game.Start();
    }
    ++_stats.restarts;
    _afterReload(started);
    return "restarted the level";
}

std::string RecklessPlayer::QuitAndReturn() {
    // Mid-gesture at times: a finger is down when the window closes.
    if (Between(0, 2) == 0) {
        _game.Modules().input.FingerDown(kFingerA, Anywhere());
        _game.Step(Between(1, 10));
    }
    Settle();
    _beforeReload();
    _game.Quit();
    const bool started = _game.Start();
    ++_stats.quits;
    _afterReload(started);
    return "quit and came back";
}

} // namespace playtest
