#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace engine {

/// The rectangle of a UI element, placed relative to its parent's rectangle by anchors (fractions
/// of the parent's size), a pivot (fraction of its own size), an anchored position and a size delta.
/// It sits beside the object's `Transform` and drives that transform's local x and y; rotation and
/// scale stay the transform's own. Units are canvas units (reference pixels on a screen canvas).
class RectTransform final : public Component {
public:
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    enum class Edge : std::uint8_t { Left, Right, Top, Bottom };

    [[nodiscard]] Vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return _pivot; }
    [[nodiscard]] Vec2 AnchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    /// The lower-left corner relative to the lower-left anchor, and the upper-right to the upper-right.
    [[nodiscard]] Vec2 OffsetMin() const;
    [[nodiscard]] Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    /// Stretches over the whole parent with the given insets (zero: fill it exactly).
    void Stretch(Vec2 offsetMin = Vec2(0), Vec2 offsetMax = Vec2(0));
    /// Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge and places the element `inset` from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in local space: its origin is the pivot.
    [[nodiscard]] Rect GetRect() const;
    /// The size of the rectangle.
    [[nodiscard]] Vec2 Size() const { return GetRect().Size(); }
    /// Corners in world space (lower-left, upper-left, upper-right, lower-right).
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;
    /// The axis-aligned bounds of the world corners in x and y. On a screen canvas world space is
    /// the screen, so this is the element's screen rectangle in pixels.
    [[nodiscard]] Rect ScreenRect() const;
    /// Whether a world point in the element's plane (its z ignored) lies inside the rectangle.
    [[nodiscard]] bool ContainsWorldPoint(Vec2 point) const;
    /// The local position (relative to the pivot) of a world point.
    [[nodiscard]] Vec2 WorldToLocal(Vec2 point) const;

    /// The parent's rect transform, or null for a root element (a canvas).
    [[nodiscard]] RectTransform* ParentRect() const;
    /// Places the transform from the anchors again; called after a parent's rectangle changed.
    void Refresh();

protected:
    void OnCreate() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

private:
    void Changed();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
};

} // namespace engine

namespace engine {

/// Creates a scene object with a rect transform under `parent` (nullptr: the active scene's root).
RectTransform& CreateUiObject(std::string name, Transform* parent = nullptr);

} // namespace engine
