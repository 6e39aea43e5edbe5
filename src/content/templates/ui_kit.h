#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class RectTransform;
class SoftBox;
class Text;
class Transform;
} // namespace engine

/// Small helpers that lay out the content's screens in reference units (a 1080 × 2340 canvas).
/// Elements are placed by their centre relative to their parent's centre, so a layout stays
/// centred when the window is wider or taller than the reference.
namespace content::ui {

/// An element centred `at` its parent's centre, `size` big.
engine::RectTransform& Element(std::string name, engine::Transform& parent, engine::Vec2 at, engine::Vec2 size);
/// An element that fills its parent.
engine::RectTransform& Stretched(std::string name, engine::Transform& parent);
/// A rounded box that takes no touches.
engine::SoftBox& Box(std::string name, engine::Transform& parent, engine::Vec2 at, engine::Vec2 size,
                     engine::Color color, float radius);
/// A circle of `diameter`.
engine::SoftBox& Disc(std::string name, engine::Transform& parent, engine::Vec2 at, float diameter,
                      engine::Color color);
/// A centred label in the game's type that takes no touches, with an outline when given.
engine::Text& Label(std::string name, engine::Transform& parent, engine::Vec2 at, engine::Vec2 size,
                    std::string_view text, float fontSize, engine::Color color,
                    std::optional<engine::Color> outline = std::nullopt, float outlineWidth = 6);

/// The look's colours for screens.
namespace colors {
inline const engine::Color Ink = engine::Color::Hex("#3B3054");
inline const engine::Color Panel = engine::Color::Hex("#FFF6E3");
inline const engine::Color Confirm = engine::Color::Hex("#4BB83C");
inline const engine::Color ConfirmLip = engine::Color::Hex("#2F8A32");
inline const engine::Color Teal = engine::Color::Hex("#1FB0A0");
inline const engine::Color DeepTeal = engine::Color::Hex("#14837F");
inline const engine::Color Tomato = engine::Color::Hex("#F4593F");
inline const engine::Color Sunflower = engine::Color::Hex("#FFC533");
inline const engine::Color Cream = engine::Color::Hex("#FFF6E3");
inline const engine::Color Shadow = engine::Color::Hex("#5A3345");
/// The full-screen dimmer, drawn at 70% over the game and opaque as the loading cover.
inline const engine::Color Dimmer = engine::Color::Hex("#281A5C");
} // namespace colors

} // namespace content::ui
