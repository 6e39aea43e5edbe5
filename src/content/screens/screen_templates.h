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
class DebugUI;

namespace content {

/// The HUD: buttons down the right, the clock at the top, the places of the sticks and the
/// tutorials' widgets.
engine::Template<GameUI> GameScreen();
/// The level badge at the top left.
engine::Template<ProgressionUI> ProgressionScreen();
/// The wallet pill at the top with its "+" button, floating amounts and flying coins.
engine::Template<WalletUI> WalletScreen();
engine::Template<SettingsUI> SettingsScreen();
engine::Template<VictoryUI> VictoryScreen();
engine::Template<DefeatUI> DefeatScreen();
engine::Template<UpdateUI> UpdateScreen();
engine::Template<StorageUI> StorageScreen();
/// The testers' panel (wired only in debug mode): switches, console, level picker, frame-time overlay.
engine::Template<DebugUI> DebugScreen();

/// Every screen template of this folder for the screens scene, in drawing order (the HUD first).
std::vector<ScreenTemplate> ScreenTemplates();

} // namespace content
