#pragma once

#include "engine/scene/template.h"
#include "game/screens/ui_controller.h"

#include <vector>

class GameUI;
class ProgressionUI;
class WalletUI;
class SettingsUI;
class VictoryUI;
class DefeatUI;
class UpdateUI;
class StorageUI;
class ItemPriceChangeUI;
class LevelUpUI;
class DayEndUI;
namespace engine {
class RectTransform;
}
class ShopUI;
class DebugUI;

namespace content {

/// The HUD: buttons down the right, the clock at the top, the places of the sticks and the
/// tutorials' widgets.
engine::Template<GameUI> GameScreen();
/// The level badge at the top left.
engine::Template<ProgressionUI> ProgressionScreen();
/// The wallet pill at the top with its "+" button, floating amounts and flying coins.
engine::Template<WalletUI> WalletScreen();
/// The shop: the groceries, equipment and store pages under a striped window, over a veil that
/// closes it when tapped.
engine::Template<ShopUI> ShopScreen();
engine::Template<SettingsUI> SettingsScreen();
engine::Template<VictoryUI> VictoryScreen();
engine::Template<DefeatUI> DefeatScreen();
engine::Template<UpdateUI> UpdateScreen();
engine::Template<StorageUI> StorageScreen();
/// The price screen: the product card, price and profit, the slider with its market-price marker,
/// the step buttons, the customers' and earnings' icon rows and the apply button.
engine::Template<ItemPriceChangeUI> PriceScreen();
/// The level-up card with the level on its rosette and the unlocked items.
engine::Template<LevelUpUI> LevelUpScreen();
/// The day's summary with the next-day button.
engine::Template<DayEndUI> DayEndScreen();
/// Fills a HUD place with the goal marker's arrow.
void GoalMarkerWidget(engine::RectTransform& place);
/// The testers' panel (wired only in debug mode): switches, console, level picker, frame-time overlay.
engine::Template<DebugUI> DebugScreen();

/// Every screen template of this folder for the screens scene, in drawing order (the HUD first).
std::vector<ScreenTemplate> ScreenTemplates();

} // namespace content
