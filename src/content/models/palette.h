#pragma once

#include "engine/core/math.h"
#include "engine/graphics/mesh_kit.h"

/// The shop's colours, shared by the models.
namespace content::colors {

inline engine::Color Hex(const char* hex) { return engine::Color::Hex(hex); }

inline const engine::Color Ink = Hex("#3B3054");
inline const engine::Color Cream = Hex("#FFF6E3");
inline const engine::Color Teal = Hex("#1FB0A0");
inline const engine::Color DeepTeal = Hex("#14837F");
inline const engine::Color Tomato = Hex("#F4593F");
inline const engine::Color Sunflower = Hex("#FFC533");
inline const engine::Color LeafGreen = Hex("#5DBE3F");
inline const engine::Color ChillerBlue = Hex("#45A9F0");
inline const engine::Color Wood = Hex("#E3A35F");
inline const engine::Color DarkWood = Hex("#B36F3C");
inline const engine::Color OffWhite = Hex("#FDFBF7");
inline const engine::Color Cardboard = Hex("#DEA968");
inline const engine::Color Plum = Hex("#8E62D6");
inline const engine::Color Wall = Hex("#FFE9BE");
inline const engine::Color TileCream = Hex("#F8ECD6");
inline const engine::Color TileMint = Hex("#A9DBC9");
inline const engine::Color Highlight = Hex("#FFF04D");

/// A gentle vertical shade of `c`: darker and warmer below by `t`, a touch lighter above.
inline engine::Paint Shade(engine::Color c, float t = 0.14f) {
    return {engine::palette::Dark(c, t), engine::palette::Light(c, 0.05f)};
}

} // namespace content::colors
