#pragma once

#include "engine/ui/graphic.h"

#include <optional>

namespace engine {

/// A rounded box drawn analytically, so its corners stay smooth at every size: a fill (with an
/// optional second colour towards the bottom), an optional lip (a darker band showing below it)
/// and an optional drop shadow below the lip, as the game's buttons and panels are drawn. With a
/// line thickness it draws only a ring of that width inside its edge.
class SoftBox final : public Graphic {
public:
    /// Corner radius in canvas units; limited to half the shorter side when drawn.
    void SetRadius(float radius) { Set(_radius, radius); }
    /// Width of the soft edge in canvas units (0: a crisp one-pixel edge).
    void SetSoftness(float softness) { Set(_softness, softness); }
    /// 0 fills the box; otherwise the width of the ring.
    void SetLineThickness(float thickness) { Set(_lineThickness, thickness); }
    /// The fill's colour at the bottom edge; the graphic's colour is at the top.
    void SetBottomColor(std::optional<Color> color) {
        _bottomColor = color;
        SetVerticesDirty();
    }
    void SetLip(std::optional<Color> color, float height = 12) {
        _lipColor = color;
        _lipHeight = height;
        SetVerticesDirty();
    }
    void SetShadow(std::optional<Color> color, float offset = 8) {
        _shadowColor = color;
        _shadowOffset = offset;
        SetVerticesDirty();
    }
    [[nodiscard]] float Radius() const { return _radius; }
    [[nodiscard]] float Softness() const { return _softness; }

    [[nodiscard]] Shader2D GetShader() const override { return Shader2D::SoftBox; }

protected:
    void OnPopulateMesh(UiMesh& mesh, Vec4 color) override;

private:
    void Set(float& field, float value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    void Box(UiMesh& mesh, Rect r, Vec4 top, Vec4 bottom) const;

    float _radius = 36;
    float _softness = 1;
    float _lineThickness = 0;
    std::optional<Color> _bottomColor;
    std::optional<Color> _lipColor;
    float _lipHeight = 12;
    std::optional<Color> _shadowColor;
    float _shadowOffset = 8;
};

} // namespace engine
