#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

#include <exception>

namespace engine {

namespace {
/// Revisions are unique across graphics, so a canvas never mistakes a new graphic for an old one.
std::uint64_t NextRevision() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

void Graphic::SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    _meshDirty = true;
}

void Graphic::SetTint(Color tint) {
    if (tint == _tint) return;
    _tint = tint;
    _meshDirty = true;
}

RectTransform& Graphic::GetRectTransform() const {
    auto rt = Owner().Get<RectTransform>();
    return *rt;
}

Vec4 Graphic::EffectiveColor() const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

bool Graphic::UpdateMesh() {
    const Rect rect = GetRectTransform().GetRect();
    if (!_meshDirty && rect == _builtRect && !MeshOutdated()) return false;
    _meshDirty = false;
    _builtRect = rect;
    _mesh.Clear();
    try {
        OnPopulateMesh(_mesh, EffectiveColor());
    } catch (const std::exception& e) {
        _mesh.Clear(); // draw nothing rather than half a shape
        Hooks::LogException(e);
    }
    _meshRevision = NextRevision();
    return true;
}

void Graphic::OnPopulateMesh(UiMesh& mesh, Vec4 color) { mesh.Quad(GetRectTransform().GetRect(), {0, 0, 1, 1}, color); }

} // namespace engine
