#pragma once

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace engine {

/// A picture cut from a texture: its rectangle in texture pixels, a border for nine-slicing and
/// padding (transparent margins trimmed from the rectangle). Border and padding are in pixels as
/// (left, bottom, right, top). Texture rows run bottom-up, so v = 0 is the bottom row.
struct Sprite {
    TexturePtr texture;
    Rect rect;
    Vec4 border{0};
    Vec4 padding{0};
    /// Texture pixels per canvas unit.
    float pixelsPerUnit = 1;

    /// A sprite covering the whole texture.
    static Sprite Whole(TexturePtr texture, Vec4 border = Vec4(0));

    /// The rectangle in uv space.
    [[nodiscard]] Rect OuterUv() const;
    /// The rectangle inside the border in uv space.
    [[nodiscard]] Rect InnerUv() const;
    [[nodiscard]] Vec2 Size() const { return {rect.width, rect.height}; }
    [[nodiscard]] bool HasBorder() const { return border != Vec4(0); }
};

} // namespace engine
