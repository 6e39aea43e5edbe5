/*
 * Stores the last grid handed in and turns it into a mesh when a redraw is due. SetData marks the
 * vertices dirty, and the mesh build then maps the texture coordinates into the sprite's inner
 * rectangle and the points into local space. Until a grid arrives, nothing is drawn.
 */
#include "game/effects/flex_image_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_mesh.h"
#include "game/effects/flex_image_helper_ui.h"
#include "game/effects/particle_system_ui_extensions.h"

void FlexImageUI::OnCreate() { _helper = Get<FlexImageHelperUI>(); }

void FlexImageUI::SetData(const std::vector<engine::Vec3>& points, const std::vector<std::uint32_t>& triangles,
                          const std::vector<engine::Vec2>& uv) {
    _currentPoints = points;
    _currentTriangles = triangles;
    _uv = uv;
    SetVerticesDirty();
}

void FlexImageUI::OnPopulateMesh(engine::UiMesh& mesh, engine::Vec4 /*color*/) {
    mesh.Clear();
    if (const auto& sprite = GetSprite()) {
        const engine::Rect inner = sprite->InnerUv();
        _spriteUv = {inner.x, inner.y, inner.x + inner.width, inner.y + inner.height};
    } else {
        _spriteUv = {0, 0, 1, 1};
    }
    const engine::Vec4 c = Drovi::UI::Particles::ParticleSystemUIExtensions::Color32(GetColor());
    const engine::Transform& transform = GetTransform();
    // Stopping at the shorter array keeps unequal inputs from being read past their end.
    for (std::size_t k = 0; k < _currentPoints.size() && k < _uv.size(); ++k) {
        // With an inner rectangle from 0.2 to 0.6 in x, a grid coordinate of 0.5 becomes 0.4.
        _vertUv = {_spriteUv.x + (_spriteUv.z - _spriteUv.x) * _uv[k].x,
                   _spriteUv.y + (_spriteUv.w - _spriteUv.y) * _uv[k].y};
        // World points back into the image's local space, so a scaled canvas draws them in place.
        const engine::Vec3 local = transform.InverseTransformPoint(_currentPoints[k]);
        mesh.Add({local.x, local.y}, _vertUv, c);
    }
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
    // An incomplete triple at the end is left out.
    for (std::size_t i = 0; i + 2 < _currentTriangles.size(); i += 3) {
        const std::uint32_t a = _currentTriangles[i], b = _currentTriangles[i + 1], d = _currentTriangles[i + 2];
        // Triangles that name a vertex not added above are dropped, so the mesh holds no dangling
        // index.
        if (a < count && b < count && d < count) mesh.Triangle(a, b, d);
    }
}
