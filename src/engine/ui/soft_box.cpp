#include "engine/ui/soft_box.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void SoftBox::Box(UiMesh& mesh, Rect r, Vec4 top, Vec4 bottom) const {
    // The quad reaches past the edge by the softness so that the fade fits inside it; uv is the
    // position relative to the box's centre.
    const Vec2 half = r.Size() * 0.5f;
    const float radius = std::clamp(_radius, 0.0f, std::min(half.x, half.y));
    const float grow = std::max(_softness, 1.0f);
    const Vec4 params(half.x, half.y, radius, _softness);
    const Vec4 ring(_lineThickness, 0, 0, 0);
    const Vec2 c = r.Center();
    const Vec2 lo = -half - Vec2(grow), hi = half + Vec2(grow);
    // Colours follow the box's own height, so the grown margin does not shift the gradient.
    auto colorAt = [&](float y) {
        const float t = std::clamp((y + half.y) / std::max(r.height, 1e-6f), 0.0f, 1.0f);
        return bottom + (top - bottom) * t;
    };
    const auto a = mesh.Add(c + Vec2(lo.x, lo.y), {lo.x, lo.y}, colorAt(lo.y), params, ring);
    mesh.Add(c + Vec2(hi.x, lo.y), {hi.x, lo.y}, colorAt(lo.y), params, ring);
    mesh.Add(c + Vec2(hi.x, hi.y), {hi.x, hi.y}, colorAt(hi.y), params, ring);
    mesh.Add(c + Vec2(lo.x, hi.y), {lo.x, hi.y}, colorAt(hi.y), params, ring);
    mesh.Triangle(a, a + 1, a + 2);
    mesh.Triangle(a, a + 2, a + 3);
}

void SoftBox::OnPopulateMesh(UiMesh& mesh, Vec4 color) {
    const Rect r = GetRectTransform().GetRect();
    const Vec4 tint = Tint().ToVec4();
    auto tinted = [&](Color c) { return c.ToVec4() * tint; };
    if (_shadowColor) {
        const float drop = (_lipColor ? _lipHeight : 0) + _shadowOffset;
        Box(mesh, {r.x, r.y - drop, r.width, r.height}, tinted(*_shadowColor), tinted(*_shadowColor));
    }
    if (_lipColor) Box(mesh, {r.x, r.y - _lipHeight, r.width, r.height}, tinted(*_lipColor), tinted(*_lipColor));
    Box(mesh, r, color, _bottomColor ? tinted(*_bottomColor) : color);
}

} // namespace engine
