#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/sprite.h"

#include <cstdint>
#include <optional>

namespace engine {

/// Draws a sprite (or a plain colour without one): stretched, nine-sliced, tiled or partly filled.
class Image : public Graphic, public LayoutSource {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    [[nodiscard]] const std::optional<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::optional<Sprite> sprite);
    [[nodiscard]] Type GetType() const { return _type; }
    void SetType(Type type);
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);
    void SetFillOrigin(FillOrigin origin);
    void SetFillClockwise(bool clockwise);
    void SetPreserveAspect(bool preserve);
    void SetFillCenter(bool fill);
    [[nodiscard]] FillMethod GetFillMethod() const { return _fillMethod; }

    [[nodiscard]] const Texture* MainTexture() const override;

    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float PreferredHeight() const override;

protected:
    void OnPopulateMesh(UiMesh& mesh, Vec4 color) override;

private:
    void Simple(UiMesh& mesh, Vec4 color, Rect r) const;
    void Sliced(UiMesh& mesh, Vec4 color, Rect r) const;
    void Tiled(UiMesh& mesh, Vec4 color, Rect r) const;
    void Filled(UiMesh& mesh, Vec4 color, Rect r) const;
    /// The drawn rectangle: the rect less the sprite's padding, fitted to its aspect when asked.
    [[nodiscard]] Rect DrawingRect() const;

    std::optional<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = 0;
    float _fillAmount = 1;
    bool _clockwise = true;
    bool _preserveAspect = false;
    bool _fillCenter = true;
};

} // namespace engine
