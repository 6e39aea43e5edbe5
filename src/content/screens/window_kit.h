#pragma once

#include "content/screens/ui_kit.h"

#include <string>
#include <string_view>

/// The game's windows for the screen templates: a veiled, awninged window with its title plate,
/// and the labelled buttons on it. Reference units of the 1080 by 2340 screen.
namespace content::kit {

inline constexpr float WindowWidth = 1080;

struct Window {
    engine::RectTransform* root = nullptr; ///< 1080 wide; y = 0 is the awning's top.
    engine::RectTransform* back = nullptr; ///< The veil behind the window.
};

/// A veiled window centred on the screen: plate, awning, title plate and an optional close
/// button. It pops in when shown.
Window MakeWindow(engine::RectTransform& screen, std::string_view title, float height, engine::Color stripe,
                  engine::Color titleFill, float titleWidth, engine::Button** close);

/// A labelled button of the window: an icon (optional) and its text side by side, centred.
engine::Button& TextButton(engine::RectTransform& parent, std::string name, float x, float y, float w, float h,
                           const ButtonColors& colors, std::string_view icon, std::string_view text, float size);

} // namespace content::kit
