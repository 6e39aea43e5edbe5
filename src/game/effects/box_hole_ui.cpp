/*
 * Draws a rectangle with a hole as a ring of eight triangles, using a child rect transform as the
 * record of where the hole is. Enabling makes that child and its outline if none is set. Moving
 * the hole rewrites the child and marks the mesh dirty, and the next mesh build reads the child
 * back. The outline is anchored to the child's corners, so it follows the hole by itself.
 */
#include "game/effects/box_hole_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/ui_mesh.h"
#include "game/effects/particle_system_ui_extensions.h"

void BoxHoleUI::SetTargetPosition(engine::Vec2 min, engine::Vec2 max) {
    // Calls made before the target box exists are ignored, not remembered.
    if (!_targetBox) return;
    // From (10, 20) to (110, 60) gives the centre (60, 40) and the size (100, 40).
    _targetBox->SetAnchoredPosition(min + (max - min) * 0.5f);
    _targetBox->SetSizeDelta(max - min);
    SetVerticesDirty();
}

void BoxHoleUI::OnEnable() {
    engine::Graphic::OnEnable();
    if (_targetBox) return;
    // The hole is a plain rect: a mask without a graphic of its own would clip nothing, and a
    // clipping one would cut away the outline, which lies just outside the hole.
    engine::RectTransform& target = engine::CreateUiObject("target", &GetTransform());
    // Both anchors sit on one corner, so the size delta is the hole's full size; OnPopulateMesh
    // relies on that.
    target.SetAnchors({0, 0}, {0, 0});
    target.GetTransform().SetLocalScale({1, 1, 0});
    const engine::Rect rect = GetRectTransform().GetRect();
    target.SetAnchoredPosition({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
    _targetBox = target;
    SetUpOutline();
}

void BoxHoleUI::SetUpOutline() {
    // An outline assigned beforehand is kept, but is still styled below.
    if (!RoundedBox) RoundedBox = _targetBox->Owner().GetInChildren<engine::SoftBox>(true);
    if (!RoundedBox) {
        engine::RectTransform& outline = engine::CreateUiObject(OutlineName, &_targetBox->GetTransform());
        outline.SetAnchors({0, 0}, {1, 1});
        outline.GetTransform().SetLocalScale({1, 1, 0});
        outline.Stretch();
        RoundedBox = outline.Owner().Add<engine::SoftBox>();
        RoundedBox->raycastTarget = false;
    }
    RoundedBox->SetColor(GetColor());
    RoundedBox->SetSoftness(_blur);
    RoundedBox->SetRadius(_radius);
    RoundedBox->SetLineThickness(_radius * 0.5f);
    engine::RectTransform& rect = RoundedBox->GetRectTransform();
    // With a radius of 20 the outline reaches 10 units past the hole on each side, which matches
    // its line thickness of 10.
    rect.SetOffsetMin({-0.5f * _radius, -0.5f * _radius});
    rect.SetOffsetMax({0.5f * _radius, 0.5f * _radius});
}

void BoxHoleUI::OnPopulateMesh(engine::UiMesh& mesh, engine::Vec4 /*color*/) {
    mesh.Clear();
    if (!_targetBox) return;
    const engine::Vec4 c = Drovi::UI::Particles::ParticleSystemUIExtensions::Color32(GetColor());
    const engine::Vec2 p = _targetBox->AnchoredPosition();
    const engine::Vec2 s = _targetBox->SizeDelta();
    mesh.Add({p.x - s.x / 2, p.y - s.y / 2}, {0, 0}, c);
    mesh.Add({p.x - s.x / 2, p.y + s.y / 2}, {0, 0}, c);
    mesh.Add({p.x + s.x / 2, p.y + s.y / 2}, {0, 0}, c);
    mesh.Add({p.x + s.x / 2, p.y - s.y / 2}, {0, 0}, c);
    const engine::Rect r = GetRectTransform().GetRect();
    mesh.Add({r.x, r.y}, {0, 0}, c);
    mesh.Add({r.x, r.y + r.height}, {0, 0}, c);
    mesh.Add({r.x + r.width, r.y + r.height}, {0, 0}, c);
    mesh.Add({r.x + r.width, r.y}, {0, 0}, c);
    // Vertices 0 to 3 are the hole's corners and 4 to 7 the frame's, both from the lower left by
    // way of the upper left. Each pair of triangles fills one side: bottom, right, top, left. The
    // two in a pair wind opposite ways, so the ring must be drawn without back-face culling.
    mesh.Triangle(0, 7, 4);
    mesh.Triangle(0, 7, 3);
    mesh.Triangle(6, 3, 7);
    mesh.Triangle(6, 3, 2);
    mesh.Triangle(5, 2, 6);
    mesh.Triangle(5, 2, 1);
    mesh.Triangle(5, 0, 1);
    mesh.Triangle(5, 0, 4);
}
