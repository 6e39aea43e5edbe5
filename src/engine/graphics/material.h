#pragma once

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How one renderer's mesh is shaded: lit vertex colours, tinted, optionally textured.
struct Material {
    Color color = Color::White; ///< Tint multiplied with the vertex colours.
    float glow = -1;            ///< 0..1 replaces the vertices' glow; negative keeps it.
    /// Lower draws first. Opaque things sit around 2000, transparent ones around 3000; equal
    /// orders keep the renderers' order, so a later one with a higher order draws over.
    int drawOrder = 2000;
    bool transparent = false; ///< Alpha-blended, drawn back to front, not writing depth.
    TexturePtr texture;       ///< Multiplied in through the mesh's uv when set.
};

/// Per-object overrides of a material's values by name, without changing the shared material.
/// The renderer reads "_Color" (tint), "_Glow" (glow) and "_MainTex" (texture).
class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, TexturePtr texture);
    [[nodiscard]] const Vec4* FindVector(std::string_view name) const;
    [[nodiscard]] const Texture* FindTexture(std::string_view name) const;
    [[nodiscard]] bool Empty() const { return _values.empty() && _textures.empty(); }
    void Clear() {
        _values.clear();
        _textures.clear();
    }

private:
    std::vector<std::pair<std::string, Vec4>> _values;
    std::vector<std::pair<std::string, TexturePtr>> _textures;
};

} // namespace engine
