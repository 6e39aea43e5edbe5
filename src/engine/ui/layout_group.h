#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

/// Where children sit inside the free space of a layout group.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Inner space of a layout group, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Base of the layout groups: places the active children of its object (those not ignoring
/// layout) and reports the size it needs. Positions are measured from the upper-left corner,
/// x to the right and y downward.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float MinWidth() const override { return _min[0]; }
    [[nodiscard]] float PreferredWidth() const override { return _preferred[0]; }
    [[nodiscard]] float FlexibleWidth() const override { return _flexible[0]; }
    [[nodiscard]] float MinHeight() const override { return _min[1]; }
    [[nodiscard]] float PreferredHeight() const override { return _preferred[1]; }
    [[nodiscard]] float FlexibleHeight() const override { return _flexible[1]; }

protected:
    [[nodiscard]] RectTransform& GroupRect() const;
    /// The children taking part, gathered at the horizontal input pass.
    [[nodiscard]] const std::vector<RectTransform*>& Children() const { return _children; }
    /// Places a child `pos` from the start edge of the axis with the given size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    /// Places a child keeping its size on that axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    /// The offset of content of the given size from the start edge: padding plus its share of the
    /// free space by the child alignment.
    [[nodiscard]] float StartOffset(int axis, float requiredWithoutPadding) const;
    /// 0, 0.5 or 1 by the child alignment (on the vertical axis 0 is the top).
    [[nodiscard]] float AlignmentOnAxis(int axis) const;
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    [[nodiscard]] float TotalMin(int axis) const { return _min[axis]; }
    [[nodiscard]] float TotalPreferred(int axis) const { return _preferred[axis]; }
    [[nodiscard]] float TotalFlexible(int axis) const { return _flexible[axis]; }

private:
    std::vector<RectTransform*> _children;
    float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {-1, -1};
};

/// Lays children out in a row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit LinearLayoutGroup(bool vertical)
        : _vertical(vertical) {}

private:
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    bool _vertical;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup()
        : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup()
        : LinearLayoutGroup(true) {}
};

/// Lays children out in cells of one size, line by line.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2; ///< Columns or rows for the fixed constraints; at least 1.

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    /// The number of columns and rows for the group's current size.
    void CellCounts(int& columns, int& rows) const;
};

} // namespace engine
