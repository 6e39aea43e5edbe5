#pragma once

#include "engine/core/math.h"
#include "engine/graphics/draw_list_2d.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

#include <cstdint>

namespace engine {

class RectTransform;
class Canvas;

/// Something a canvas draws: it fills a `UiMesh` in its local space whenever it is marked dirty,
/// and the canvas batches the result with its neighbours. A subclass that draws its own shape
/// overrides `OnPopulateMesh` (a custom UI mesh); the default fills the rectangle.
class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// Whether touches can hit this graphic.
    bool raycastTarget = true;

    /// Asks for `OnPopulateMesh` to run again before the next draw.
    void SetVerticesDirty() { _meshDirty = true; }
    [[nodiscard]] RectTransform& GetRectTransform() const;
    [[nodiscard]] virtual const Texture* MainTexture() const { return nullptr; }
    [[nodiscard]] virtual Shader2D GetShader() const { return Shader2D::Image; }
    /// Hit test refinement in local space, after the rectangle test passed.
    [[nodiscard]] virtual bool HitsLocal(Vec2 /*local*/) const { return true; }
    /// Tint applied on top of the colour by controls (press and disabled looks).
    void SetTint(Color tint);
    [[nodiscard]] Color Tint() const { return _tint; }

    // Driven by the canvas.
    /// Fills the local mesh when dirty or resized; returns whether it changed.
    bool UpdateMesh();
    [[nodiscard]] const UiMesh& LocalMesh() const { return _mesh; }
    /// Bumped every time the local mesh is refilled.
    [[nodiscard]] std::uint64_t MeshRevision() const { return _meshRevision; }

protected:
    /// Fills `mesh` (already cleared) in local space; `color` already holds tint and colour.
    virtual void OnPopulateMesh(UiMesh& mesh, Vec4 color);
    void OnEnable() override { _meshDirty = true; }
    /// Whether what the mesh was made from has changed behind the graphic's back (a glyph atlas
    /// that grew).
    [[nodiscard]] virtual bool MeshOutdated() const { return false; }
    [[nodiscard]] Vec4 EffectiveColor() const;

private:
    Color _color = Color::White;
    Color _tint = Color::White;
    UiMesh _mesh;
    Rect _builtRect{};
    std::uint64_t _meshRevision = 0;
    bool _meshDirty = true;
};

} // namespace engine
