/*
 * Computes the sizes that rows, columns and grids need, and places their children. The horizontal
 * input pass gathers the children taking part, and the three later passes work on that same list,
 * so it has to run first. Each input pass stores min, preferred and flexible totals per axis; the
 * linear groups read them back when they divide the real size among the children. Grids instead
 * work out their columns and rows again from the group's current size.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

// The group's object must carry a RectTransform, as the result is dereferenced directly.
RectTransform& LayoutGroup::GroupRect() const { return *Owner().Get<RectTransform>(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds plain pointers and stays as it is until the next horizontal input pass, so
    // the children in it must outlive the passes that follow.
    _children.clear();
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        auto rt = child->Get<RectTransform>();
        if (!rt || LayoutUtility::Ignores(*rt)) continue;
        _children.push_back(rt.Get());
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.Size()[axis]);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the enum running row by row with three values each: MiddleRight is 5, so column 2
    // and row 1, which gives 1 across and 0.5 down.
    const int a = static_cast<int>(childAlignment);
    const int column = a % 3, row = a / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float paddingTotal = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float available = GroupRect().Size()[axis];
    // With a size of 200, padding of 10 on both sides and content of 100, the surplus is 80, and
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so centring lets it stick out on both sides.
    const float surplus = available - (requiredWithoutPadding + paddingTotal);
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    _min[axis] = min;
    _preferred[axis] = preferred;
    _flexible[axis] = flexible;
}

// Linear groups.

void LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                   float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::Min(child, axis);
        preferred = LayoutUtility::Preferred(child, axis);
        flexible = LayoutUtility::Flexible(child, axis);
    } else {
        // A child the group does not size counts with its current size as both min and preferred,
        // so it is never planned smaller.
        min = preferred = child.Size()[axis];
        flexible = 0;
    }
    // Forced expansion gives each child at least one share of the spare space; a larger flexible
    // value of its own is kept.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void LinearLayoutGroup::CalcAlongAxis(int axis) {
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True on the axis the group does not stack along: the vertical one for a row, the horizontal
    // one for a column. There the largest child decides the size, while along the stacking axis
    // the children add up.
    const bool across = _vertical != (axis == 1);
    for (RectTransform* child : Children()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !Children().empty()) {
        // The loop added a gap after each child, one too many: three children of 50 with spacing
        // 10 come to 180, less 10 is 170. An empty group has no gap to take back.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInput(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void LinearLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = GroupRect().Size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = _vertical != (axis == 1);
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    if (across) {
        const float inner = size - pad;
        for (RectTransform* child : Children()) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, min, preferred, flexible);
            // A child with a flexible value may fill the inner space, others stop at their
            // preferred size. With an inner space of 180, a min of 20 and a preferred size of 50,
            // the result is 180 or 50.
            const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: a child of 60 in a slot
                // of 100 moves by 20 when centred.
                SetChildAlongAxis(*child, axis, start + (required - child->Size()[axis]) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    // Spare space goes either to the alignment, when no child is flexible, or to the children by
    // their flexible values. A surplus of 90 over values 1 and 2 gives 30 per share, so 30 and 60.
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            // The preferred total already contains the padding and StartOffset adds it again, so
            // it is taken out here.
            pos = StartOffset(axis, TotalPreferred(axis) - pad);
        } else if (TotalFlexible(axis) > 0) {
            flexMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0;
    // Short of the preferred total, all children shrink by the same fraction of their range. With
    // totals of 100 and 200 and a size of 150 the fraction is 0.5, so a child ranging from 20 to
    // 60 gets 40. Equal totals are skipped, as they would divide by zero.
    if (TotalMin(axis) != TotalPreferred(axis)) {
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : Children()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(*child, axis, pos + (childSize - child->Size()[axis]) * alignment);
        }
        pos += childSize + spacing;
    }
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}
void LinearLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }
void LinearLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }
void LinearLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

// Grid.

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(Children().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount))));
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = padding.left + padding.right;
    // Each column brings a gap and the last one is taken off again: three cells of 100 with
    // spacing 10 need 320 plus padding. The -1 means no opinion on flexible width.
    SetLayoutInput(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                   pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(Children().size());
    int rows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        // The small bias keeps an exact quotient from rounding up to an extra row: 6 children in 3
        // columns give 1.999, which becomes 2.
        rows = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        // Reads the width that the horizontal layout has already set, so the height is only right
        // after that pass. A width of 320 without padding, with cells of 100 and spacing 10, gives
        // 330 / 110 = 3 columns.
        const float width = GroupRect().Size().x;
        const int columns =
            std::max(1, static_cast<int>(std::floor((width - padding.left - padding.right + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        rows = static_cast<int>(std::ceil(n / static_cast<float>(columns)));
    }
    const float h = padding.top + padding.bottom + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInput(h, h, -1, 1);
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    const int n = static_cast<int>(Children().size());
    const Vec2 size = GroupRect().Size();
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = n > columns ? static_cast<int>(std::ceil(n / static_cast<float>(columns) - 0.001f)) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = n > rows ? static_cast<int>(std::ceil(n / static_cast<float>(rows) - 0.001f)) : 1;
    } else {
        auto fit = [](float available, float cell, float gap) {
            // Cells that take up no room never fill a line, so the count is left unbounded;
            // SetLayoutVertical later limits the used cells by the number of children.
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
        };
        columns = fit(size.x - padding.left - padding.right, cellSize.x, spacing.x);
        rows = fit(size.y - padding.top - padding.bottom, cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : Children()) {
        // Only sizes are set here. Positions on both axes wait for the vertical pass, because the
        // row count can depend on the final height.
        child->SetAnchors(Vec2(0, 1), Vec2(0, 1));
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(Children().size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(columns, rows);
    const int corner = static_cast<int>(startCorner);
    int perLine = 0, actualX = 0, actualY = 0;
    if (startAxis == Axis::Horizontal) {
        // perLine is where lines wrap, while actualX and actualY count the cells really used, so
        // that alignment ignores empty ones: 2 children in a grid with room for 5 columns are
        // aligned as a block of 2.
        perLine = columns;
        actualX = std::clamp(columns, 1, n);
        actualY = std::clamp(rows, 1, static_cast<int>(std::ceil(n / static_cast<float>(perLine))));
    } else {
        perLine = rows;
        actualY = std::clamp(rows, 1, n);
        actualX = std::clamp(columns, 1, static_cast<int>(std::ceil(n / static_cast<float>(perLine))));
    }
    const Vec2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const Vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Odd corners are the right-hand ones and values from 2 up the lower ones, so LowerRight
        // mirrors both axes: in a block 3 wide, column 0 becomes column 2.
        if (corner % 2 == 1) x = actualX - 1 - x;
        if (corner / 2 == 1) y = actualY - 1 - y;
        RectTransform& child = *Children()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace engine
