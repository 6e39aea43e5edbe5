/*
 * Rebuilds the whole line mesh from the points each time the graphic is populated: cell sizes
 * first, then four vertices per segment, then the triangles joining them.
 */
#include "game/effects/ui_line_renderer.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "game/effects/particle_system_ui_extensions.h"

#include <cmath>

using Drovi::UI::Particles::ParticleSystemUIExtensions;

// Uses the cell sizes of the latest mesh build. With cells 100 wide and 50 high, (0, 0) to (1, 1)
// gives about 26.6 degrees, not 45.
float UILineRenderer::GetAngle(engine::Vec2 from, engine::Vec2 to) const {
    return std::atan2((to.y - from.y) * _unitHeight, (to.x - from.x) * _unitWidth) * 57.29578f;
}

void UILineRenderer::SideVertices(engine::UiMesh& mesh, engine::Vec2 point, float angle, engine::Vec4 color) const {
    const engine::Vec2 centre(_unitWidth * point.x, _unitHeight * point.y);
    mesh.Add(centre + ParticleSystemUIExtensions::Rotate({-_thickness / 2, 0}, angle), {0, 0}, color);
    mesh.Add(centre + ParticleSystemUIExtensions::Rotate({_thickness / 2, 0}, angle), {0, 0}, color);
}

void UILineRenderer::OnPopulateMesh(engine::UiMesh& mesh, engine::Vec4 /*color*/) {
    mesh.Clear();
    const engine::Rect rect = GetRectTransform().GetRect();
    _width = rect.width;
    _height = rect.height;
    _unitWidth = _width / static_cast<float>(_gridSize.x);
    _unitHeight = _height / static_cast<float>(_gridSize.y);
    const int n = static_cast<int>(_points.size());
    if (n < 2) return;
    const engine::Vec4 c = ParticleSystemUIExtensions::Color32(GetColor());
    for (std::size_t i = 1; i < _points.size(); ++i) {
        // The side offset lies along x, so the extra 90 degrees turns it across the segment.
        const float angle = GetAngle(_points[i - 1], _points[i]) + 90;
        SideVertices(mesh, _points[i - 1], angle, c);
        SideVertices(mesh, _points[i], angle, c);
    }
    // n points give 2n - 2 vertex pairs and so 2n - 3 quads. Three points make 8 vertices and
    // quads starting at 0, 2 and 4; the middle one fills the joint.
    for (int k = 0; k <= 2 * n - 4; ++k) {
        const auto b = static_cast<std::uint32_t>(2 * k);
        mesh.Triangle(b, b + 1, b + 3);
        mesh.Triangle(b + 3, b + 2, b);
    }
}
