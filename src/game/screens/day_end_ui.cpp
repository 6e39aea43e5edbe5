/*
 * Compares a finished day's shopper count and happiness with the previous figures, shows the
 * outcome and stores the new figures for the next comparison. The old figures come from the game
 * storage on first need and are then kept in memory. They are written back after each summary, and
 * on focus changes while the screen is active.
 */
#include "game/screens/day_end_ui.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/services/game_service.h"
#include "game/framework/storage/game_storage.h"
#include "game/framework/storage/storages.h"

using Drovi::Storages::Storages;

std::string DayEndUI::RevenueText(float revenue) { return engine::FormatNumber(static_cast<double>(revenue), "F2"); }

void DayEndUI::LoadSaved() {
    // OnFirstFrame and GenerateResult both call this, in whichever order they come. The flag turns
    // the later call into a no-op, so it cannot replace figures already held in memory.
    if (_savedLoaded) return;
    _savedLoaded = true;
    const GameStorage::GameStorageData& saved = Storages::Get<GameStorage>().Data;
    lastCustomersCount = saved.LastCustomersCount;
    lastEnjoyedCustomersPercent = saved.LastEnjoyedCustomersPercent;
}

void DayEndUI::SaveFigures() {
    GameStorage::GameStorageData& saved = Storages::Get<GameStorage>().Data;
    saved.LastCustomersCount = lastCustomersCount;
    saved.LastEnjoyedCustomersPercent = lastEnjoyedCustomersPercent;
    Storages::Save<GameStorage>();
}

void DayEndUI::OnFirstFrame() {
    LoadSaved();
    if (_nextLevelButton) _nextLevelButton->onClick.Add({this, &DayEndUI::NextDay});
}

void DayEndUI::NextDay() {
    if (IGameService* game = GameService::Instance) game->LoadNextLevel();
}

void DayEndUI::OnFocus(bool /*hasFocus*/) {
    // Gaining focus saves as well as losing it.
    if (ActiveSelf()) SaveFigures();
}

void DayEndUI::Mark(bool up, const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& arrow,
                    const engine::Ref<engine::Graphic>& pill) const {
    // One index picks the text colour, arrow and pill colour together, so the three arrays must
    // keep the same order.
    const std::size_t i = up ? 1 : 0;
    if (text) text->SetColor(counterColors[i]);
    if (arrow) arrow->SetSprite(arrows[i]);
    if (pill) pill->SetColor(pillColors[i]);
}

void DayEndUI::GenerateResult(int customersAmount, int /*payedCustomers*/, int enjoyedCustomersPercent, float revenue) {
    // The previous day may have been summarised in an earlier run: compare with what was saved.
    LoadSaved();
    // Both comparisons must come before the fields are overwritten below. Equal counts as up:
    // after a day with 40 shoppers, another 40 is marked up and 39 down.
    const bool upCustomers = customersAmount >= lastCustomersCount;
    const bool upJoy = enjoyedCustomersPercent >= lastEnjoyedCustomersPercent;
    lastCustomersCount = customersAmount;
    lastEnjoyedCustomersPercent = enjoyedCustomersPercent;
    SaveFigures();
    Mark(upCustomers, _customersAmount, _customersAmountArrow, _customersPill);
    Mark(upJoy, _joyLevel, _joyLevelArrow, _joyPill);
    if (_customersAmount) _customersAmount->SetText(engine::Format("{0}", customersAmount));
    if (_joyLevel) _joyLevel->SetText(engine::Format("{0}%", enjoyedCustomersPercent));
    if (_revenue) _revenue->SetText(RevenueText(revenue));
    // Without a game service the title shows day 0.
    const int day = GameService::Instance ? GameService::Instance->Level() : 0;
    if (_dayEndText) _dayEndText->SetText(engine::Format("End of day {0}!", day));
}
