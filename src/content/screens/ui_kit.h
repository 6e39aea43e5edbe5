#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/sprite.h"

#include <optional>

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class SoftBox;
class Text;
} // namespace engine

/// The game's shapes for the screen templates: colours, plates, buttons, labels and icons,
/// placed in reference units of the 1080 by 2340 screen.
namespace content::kit {

namespace colors {
inline const engine::Color Ink = engine::Color::Hex("#3B3054");
inline const engine::Color Muted = engine::Color::Hex("#8C7B86");
inline const engine::Color Panel = engine::Color::Hex("#FFF6E3");
inline const engine::Color PanelLip = engine::Color::Hex("#DDBF98");
inline const engine::Color RowLip = engine::Color::Hex("#EBD5B3");
inline const engine::Color Confirm = engine::Color::Hex("#4BB83C");
inline const engine::Color ConfirmTop = engine::Color::Hex("#6BD14B");
inline const engine::Color ConfirmLip = engine::Color::Hex("#2F8A32");
inline const engine::Color Teal = engine::Color::Hex("#1FB0A0");
inline const engine::Color TealTop = engine::Color::Hex("#2CC6B2");
inline const engine::Color DeepTeal = engine::Color::Hex("#14837F");
inline const engine::Color Tomato = engine::Color::Hex("#F4593F");
inline const engine::Color TomatoTop = engine::Color::Hex("#FF7359");
inline const engine::Color TomatoLip = engine::Color::Hex("#BC3832");
inline const engine::Color Sunflower = engine::Color::Hex("#FFC533");
inline const engine::Color Watch = engine::Color::Hex("#FF9526");
inline const engine::Color WatchTop = engine::Color::Hex("#FFB63B");
inline const engine::Color WatchLip = engine::Color::Hex("#CC6617");
inline const engine::Color Blue = engine::Color::Hex("#45A0F0");
inline const engine::Color BlueTop = engine::Color::Hex("#5DBBFA");
inline const engine::Color BlueLip = engine::Color::Hex("#2A70BF");
inline const engine::Color Plum = engine::Color::Hex("#8E62D6");
inline const engine::Color PlumLip = engine::Color::Hex("#6A44AE");
inline const engine::Color Dimmer = engine::Color::Hex("#281A5C").WithAlpha(0.7f);
inline const engine::Color Shadow = engine::Color::Hex("#3B3054").WithAlpha(0.15f);
inline const engine::Color WindowShadow = engine::Color::Hex("#1B1530").WithAlpha(0.33f);
} // namespace colors

/// A button's three colours: top of the fill, bottom of the fill, lip.
struct ButtonColors {
    engine::Color top, bottom, lip;
};
namespace buttons {
inline const ButtonColors Green{colors::ConfirmTop, colors::Confirm, colors::ConfirmLip};
inline const ButtonColors Orange{colors::WatchTop, colors::Watch, colors::WatchLip};
inline const ButtonColors Red{colors::TomatoTop, colors::Tomato, colors::TomatoLip};
inline const ButtonColors Teal{colors::TealTop, colors::Teal, colors::DeepTeal};
inline const ButtonColors Blue{colors::BlueTop, colors::Blue, colors::BlueLip};
inline const ButtonColors Plum{engine::Color::Hex("#A37BEA"), colors::Plum, colors::PlumLip};
inline const ButtonColors Cream{engine::Color::White, colors::Panel, colors::PanelLip};
} // namespace buttons

/// The game's type sizes, in reference units.
namespace type {
inline constexpr float Title = 68;
inline constexpr float MainButton = 72;
inline constexpr float Label = 52;
inline constexpr float Price = 48;
inline constexpr float Body = 38;
inline constexpr float Caption = 30;
} // namespace type

/// A child rect whose top-left corner lies (x, y) from `anchor` of the parent (a fraction of the
/// parent's size), y measured downward, with the given size.
engine::RectTransform& Place(engine::RectTransform& parent, std::string name, engine::Vec2 anchor, float x, float y,
                             float w, float h);
/// A child rect anchored to the parent's upper-left corner.
engine::RectTransform& Place(engine::RectTransform& parent, std::string name, float x, float y, float w, float h);
/// A screen's root rect on `root`, covering the screen.
engine::RectTransform& ScreenRoot(engine::SceneObject& root);
/// A child rect covering the parent.
engine::RectTransform& Fill(engine::RectTransform& parent, std::string name);
/// A child rect of the reference screen's size in the middle of the parent, so that what is placed
/// in it from its upper-left corner stands in the middle of a screen of any shape.
engine::RectTransform& Middle(engine::RectTransform& parent, std::string name);
/// A child rect of the given size centred on (cx, cy) from the parent's upper-left corner.
engine::RectTransform& Centered(engine::RectTransform& parent, std::string name, float cx, float cy, float w, float h);

/// Lays the rect's children out left to right, `spacing` apart, each at its preferred width;
/// with `fillHeight` each takes the row's full height, otherwise it keeps its own.
engine::HorizontalLayoutGroup& RowLayout(engine::RectTransform& rect, engine::TextAnchor alignment, float spacing,
                                         bool fillHeight);

/// A rounded plate: window, row or pill, with its lip and a soft shadow below.
engine::SoftBox& Plate(engine::RectTransform& rect, engine::Color fill, float radius, engine::Color lip,
                       float lipHeight = 8);
/// A pressable button face: a fill from top to bottom colour, a 12-unit lip and an 8-unit shadow,
/// and a highlight stroke in its upper-left corner unless it is round.
engine::Button& ButtonFace(engine::RectTransform& rect, const ButtonColors& colors, float radius);
/// A transparent graphic that takes touches over the rect (a larger touch target than its look).
engine::Button& HitArea(engine::RectTransform& rect);
engine::Text& Label(engine::RectTransform& rect, std::string_view text, float size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
/// An icon from "icons/<name>.svg", drawn at the rect's size. A missing icon is an error.
engine::Image& Icon(engine::RectTransform& rect, std::string_view name);
/// The icon's picture rendered for a size, to be shared by many images; none (and an error) when
/// it cannot be read.
std::optional<engine::Sprite> LoadIcon(std::string_view name, engine::Vec2 size);
/// An image of a loaded icon; switched off when there is none.
engine::Image& SpriteImage(engine::RectTransform& rect, const std::optional<engine::Sprite>& sprite);
/// The striped awning over a window, from y with `count` stripes: alternating stripes with
/// scalloped lower edges.
void Awning(engine::RectTransform& window, engine::Color stripe, float y, int count);
/// The "new" badge at (x, y) of the parent, turned by `degrees`, hidden; its player has the clips
/// "NotifyNewShow" and "NotifyNewHide". Its image stands for it.
engine::Image& NewBadge(engine::RectTransform& parent, float x, float y, float degrees = 10);
/// A dim full-screen veil that also takes the touches meant for what lies below.
engine::Image& Veil(engine::RectTransform& rect);

} // namespace content::kit
