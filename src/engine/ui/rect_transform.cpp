/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and into the x and
 * y of the object's transform. The rectangle is not stored: GetRect works it out on each call by
 * climbing the parents, while the transform holds a placed result that has to be renewed. So a
 * setter that changes a field ends in Changed, which runs Refresh on this element and on down
 * through its children. The corner and point queries combine GetRect with the transform's matrix.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene_object.h"

#include <algorithm>

namespace engine {

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == _anchorMin) return;
    _anchorMin = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == _anchorMax) return;
    _anchorMax = v;
    Changed();
}
// Writes both anchors before one Changed, so the subtree is placed once and not with a
// half-updated pair.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}
void RectTransform::SetPivot(Vec2 v) {
    if (v == _pivot) return;
    _pivot = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (v == _anchoredPosition) return;
    _anchoredPosition = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == _sizeDelta) return;
    _sizeDelta = v;
    Changed();
}

Vec2 RectTransform::OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
Vec2 RectTransform::OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vec2(1) - _pivot); }

void RectTransform::SetOffsetMin(Vec2 v) {
    // The lower-left corner moves by this much while the upper-right stays: the size shrinks by
    // it, and the position takes the share (1 - pivot) that keeps OffsetMax the same.
    const Vec2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += offset * (Vec2(1) - _pivot);
    Changed();
}
void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    Changed();
}

void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    _sizeDelta = offsetMax - offsetMin;
    // Solved so that OffsetMin and OffsetMax return the arguments for any pivot. A margin at the
    // top or right therefore needs a negative offsetMax: (-10, -10) leaves 10 units on each.
    _anchoredPosition = offsetMin * (Vec2(1) - _pivot) + offsetMax * _pivot;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->GetRect().Size()[i] : 0.0f;
    Vec2 delta = _sizeDelta;
    // The anchors already supply a part of the parent's size, so the delta holds the rest. With a
    // parent 200 wide and anchors 0 to 1, a size of 150 gives -50.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vec2 amin = _anchorMin, amax = _anchorMax, delta = _sizeDelta, pos = _anchoredPosition;
    amin[i] = amax[i] = anchor;
    delta[i] = size;
    // The position is that of the pivot, measured from the edge. For Top with inset 10, size 40
    // and pivot 0.5 it is -10 - 20 = -30.
    pos[i] = end ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    if (amin == _anchorMin && amax == _anchorMax && delta == _sizeDelta && pos == _anchoredPosition) return;
    _anchorMin = amin;
    _anchorMax = amax;
    _sizeDelta = delta;
    _anchoredPosition = pos;
    Changed();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->Get<RectTransform>().Get() : nullptr;
}

Rect RectTransform::GetRect() const {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->GetRect().Size() : Vec2(0);
    // Without a parent rect the anchors add nothing and the size is the size delta alone, which
    // ends the recursion.
    const Vec2 size = (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
    const Vec2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const Mat4& m = GetTransform().LocalToWorld();
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    Vec2 min(corners[0]), max(corners[0]);
    for (const Vec3& c : corners) {
        min = glm::min(min, Vec2(c));
        max = glm::max(max, Vec2(c));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 RectTransform::WorldToLocal(Vec2 point) const {
    // Intersect the view ray along z with the element's plane, so that rotated elements still hit.
    const Mat4& m = GetTransform().LocalToWorld();
    const Vec3 origin(m[3]);
    const Vec3 ax(m[0]), ay(m[1]);
    // Solve origin + u*ax + v*ay = (point, z) in x and y.
    const float det = ax.x * ay.y - ax.y * ay.x;
    // An element seen edge-on has no single answer. The far-off point makes ContainsWorldPoint
    // report a miss for rectangles of ordinary size.
    if (std::abs(det) < 1e-12f) return Vec2(1e30f);
    const Vec2 d = point - Vec2(origin);
    return {(d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const { return GetRect().Contains(WorldToLocal(point)); }

void RectTransform::Refresh() {
    if (const RectTransform* parent = ParentRect()) {
        const Rect pr = parent->GetRect();
        // The anchor point in the parent's local space, picked between the two anchors by the
        // pivot. The parent's Min is needed because local coordinates start at its pivot, not at
        // its corner.
        const Vec2 ref = pr.Min() + pr.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
        const Vec2 pos = ref + _anchoredPosition;
        Transform& t = GetTransform();
        const Vec3 local = t.LocalPosition();
        if (local.x != pos.x || local.y != pos.y) t.SetLocalPosition({pos.x, pos.y, local.z});
    }
    // The children's rectangles depend on this one's size, so they follow even when this transform
    // did not move. The walk stops at a child without a rect transform.
    for (const auto& child : Owner().Children()) {
        if (auto rt = child->Get<RectTransform>()) rt->Refresh();
    }
}

void RectTransform::Changed() { Refresh(); }

} // namespace engine

namespace engine {

RectTransform& CreateUiObject(std::string name, Transform* parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    return object.Add<RectTransform>();
}

} // namespace engine
